// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// frmChart, "Cambrel: Sensitivity": the answers of the main window's
// exercise along one input, and the interest-rate-parity check.
//
//   Form1's handlers --rebuilt--> follow()   the boxes as the panel used them
//        |                          |        (coalesced to the next turn of
//        |                          v         the event loop)
//        |               SensitivityChart (service): the state and rules
//        |                          |  changes
//        |                          v
//        |               ChartPlot, the table, the labels: drawn only;
//        |               the parity summary said once it settles
//        v
//   a click on the plot --> SensitivityChart --> enterAsTyped: the box's
//                           own rules, as typed
//
// Built the first time "Sensitivity Chart" is chosen, never at start-up.

#include <QTimer>
#include <QWidget>
#include <optional>

#include "service/sensitivity_chart.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;

namespace cambrel {

class Announcer;
class ChartPlot;
class Form1;

class ChartWindow : public QWidget {
public:
    explicit ChartWindow(Form1& form);
    ~ChartWindow() override;

    // Shows the window beside the main window the first time, then brings
    // it to the front.
    void open();

    // What is drawn, once a chart could be made of the boxes.
    const ChartData* data() const { return chart_.data(); }
    Field parameter() const { return chart_.parameter(); }
    // The boxes the chart follows, after the window's rules.
    std::optional<Scenario> followed() const { return chart_.followed(); }
    // The text alternative, one sentence a line.
    QString textAlternative() const;

    // Asks before replacing a file; says so when the file cannot be
    // written. True once the picture is saved.
    bool saveImageAs(const QString& path);
    // What a click on the plot does at the input value `value`.
    void setInputFromChart(double value);

private:
    void buildControls();
    void follow();
    void drawPending();
    void draw(unsigned changes);
    void fillTable();
    void copyTable();
    void saveImage();
    void placeBesideMainWindow();
    void announceParity();

    Form1& form_;
    SensitivityChart chart_;
    Scenario pending_;
    bool scheduled_ = false;
    bool placed_ = false;

    QComboBox* cboParameter_;
    QLineEdit* txtRangeLow_;
    QLineEdit* txtRangeHigh_;
    QPushButton* cmdDefaultRange_;
    QCheckBox* chkShowTable_;
    QPushButton* cmdPrint_;
    QPushButton* cmdSaveImage_;
    QLabel* lblMessage_;
    QStackedWidget* views_;
    ChartPlot* plot_;
    QTableWidget* table_;
    QLabel* lblPointer_;
    QLabel* lblChartText_;
    QLabel* lblParity_;
    QScrollArea* parityArea_;
    QLabel* lblParityNote_;
    // The parity panel's change is said in one sentence once it settles.
    Announcer* announcer_;
    QTimer paritySettled_;
    QString paritySummary_;
    QString paritySaid_;
};

}  // namespace cambrel
