// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "program_window.h"

#include <QAction>
#include <QMenu>
#include <utility>

#include "qt_bridge/qt_text.h"
#include "service/chart_texts.h"
#include "ui/a11y/reader_setup.h"
#include "ui/chart/chart_window.h"
#include "ui/practice/practice_window.h"
#include "ui/sheets/sheets_dialog.h"
#include "ui/window/solution_panel_picture.h"

namespace cambrel {
namespace {

// The screen reader's support has to be in place before Form1 makes its
// first widget: it is set up on the way to Form1's constructor.
DateSource withScreenReaderSupport(DateSource today)
{
    installScreenReaderSupport();
    return today;
}

}  // namespace

ProgramWindow::ProgramWindow(DateSource today, QWidget* parent)
    : Form1(withScreenReaderSupport(std::move(today)), parent)
{
    QAction* sheets = addFileItem(QStringLiteral("Exercise Sheets…"));
    sheets->setObjectName(QStringLiteral("mnuSheets"));
    connect(sheets, &QAction::triggered, this, [this] { openSheets(); });

    QAction* chart = studyMenu()->addAction(qs(chartMenuCaption));
    chart->setObjectName(QStringLiteral("mnuChart"));
    connect(chart, &QAction::triggered, this, [this] { openChart(); });
    addPracticeItem(*this);
}

ChartWindow& ProgramWindow::openChart()
{
    if (!chart_) chart_ = new ChartWindow(*this);
    chart_->open();
    return *chart_;
}

// Built on first use, so start-up does not grow; kept afterwards with what
// the instructor typed.
void ProgramWindow::openSheets()
{
    if (!sheets_) sheets_ = new SheetsDialog(makeSolutionPanelPicture, this);
    sheets_->show();
    sheets_->raise();
    sheets_->activateWindow();
}

}  // namespace cambrel
