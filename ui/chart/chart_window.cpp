// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/scenario.h"
#include "qt_bridge/qt_text.h"
#include "service/chart_texts.h"
#include "service/parity.h"
#include "sheets/folder_file.h"
#include "ui/a11y/accessible_factory.h"
#include "ui/a11y/announcer.h"
#include "ui/chart/chart_export.h"
#include "ui/chart/chart_plot.h"
#include "ui/window/box_entry.h"
#include "ui/window/form1.h"
#include "ui/window/print_screen.h"
#include "ui/window/window_placement.h"

namespace cambrel {
namespace {

QString title()
{
    return QStringLiteral("Cambrel");
}

// The label in front of an input names it for a screen reader too.
QLabel* labelFor(const QString& text, QWidget* input, const QString& name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setBuddy(input);
    return label;
}

// A label of plain lines whose size is worked out again only when its text
// grows (more lines, or a line longer than any before): the parity panel's
// figures change with every keystroke, and a label lays its whole text out
// each time its size is asked, which its scroll area does on every change.
class GrowingLinesLabel : public QLabel {
public:
    GrowingLinesLabel() { markAsReadOnlyLines(*this); }

    QSize sizeHint() const override
    {
        grow();
        return size_;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Reached by Tab, it shows where the focus is.
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            lines_ = longest_ = 0;
            size_ = QSize();
        }
        QLabel::changeEvent(event);
    }

private:
    void grow() const
    {
        const QStringList lines = text().split(QLatin1Char('\n'));
        qsizetype longest = 0;
        for (const QString& line : lines) longest = std::max(longest, line.size());
        if (lines.size() <= lines_ && longest <= longest_ && size_.isValid()) return;
        lines_ = std::max(lines_, lines.size());
        longest_ = std::max(longest_, longest);
        size_ = size_.expandedTo(QLabel::sizeHint());
    }

    mutable qsizetype lines_ = 0;
    mutable qsizetype longest_ = 0;
    mutable QSize size_;
};

}  // namespace

ChartWindow::ChartWindow(Form1& form)
    : QWidget(&form, Qt::Window),
      form_(form),
      chart_(form.today(),
             [&form](Field field, const std::string& text) { return enterAsTyped(form, field, text); })
{
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(qs(chartTitle));
    setWindowIcon(form.windowIcon());
    buildControls();
    chart_.setListener([this](unsigned changes) { draw(changes); });
    form_.handlers().addRebuildListener([this] { follow(); });
    follow();
    paritySettled_.setSingleShot(true);
    paritySettled_.setInterval(SensitivityChart::paritySettleMs);
    connect(&paritySettled_, &QTimer::timeout, this, [this] { announceParity(); });
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::buildControls()
{
    cboParameter_ = new QComboBox;
    cboParameter_->setObjectName(QStringLiteral("cboParameter"));
    for (Field field : chartParameters())
        cboParameter_->addItem(qs(chartParameterName(field, Mode::Traders)));
    txtRangeLow_ = new QLineEdit;
    txtRangeLow_->setObjectName(QStringLiteral("txtRangeLow"));
    txtRangeHigh_ = new QLineEdit;
    txtRangeHigh_->setObjectName(QStringLiteral("txtRangeHigh"));
    for (QLineEdit* box : {txtRangeLow_, txtRangeHigh_}) {
        box->setMaxLength(rangeBoxLength);
        // Room for a range such as 0.000001234 without scrolling.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0.000001234")) + 12);
        box->setMaximumWidth(100);
        box->setAlignment(Qt::AlignRight);
    }
    cmdDefaultRange_ = new QPushButton(qs(defaultRangeCaption));
    cmdDefaultRange_->setObjectName(QStringLiteral("cmdDefaultRange"));
    chkShowTable_ = new QCheckBox(qs(showTableCaption));
    chkShowTable_->setObjectName(QStringLiteral("chkShowTable"));
    cmdPrint_ = new QPushButton(qs(printCaption));
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdSaveImage_ = new QPushButton(qs(saveImageCaption));
    cmdSaveImage_->setObjectName(QStringLiteral("cmdSaveImage"));

    lblMessage_ = new QLabel;
    lblMessage_->setObjectName(QStringLiteral("lblChartMessage"));
    lblMessage_->setWordWrap(true);
    plot_ = new ChartPlot;
    plot_->setAccessibleName(qs(plotName));
    plot_->setMinimumSize(560, 340);
    table_ = new QTableWidget;
    table_->setObjectName(QStringLiteral("tblValues"));
    table_->setAccessibleName(qs(tableName));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    views_ = new QStackedWidget;
    views_->addWidget(plot_);
    views_->addWidget(table_);
    lblPointer_ = new QLabel;
    lblPointer_->setObjectName(QStringLiteral("lblPointer"));
    lblPointer_->setWordWrap(true);
    lblChartText_ = new QLabel;
    lblChartText_->setObjectName(QStringLiteral("lblChartText"));
    lblChartText_->setWordWrap(true);
    lblChartText_->setVisible(false);
    lblChartText_->setTextFormat(Qt::PlainText);
    lblParity_ = new GrowingLinesLabel;
    lblParity_->setObjectName(QStringLiteral("lblParity"));
    // Its lines are short enough for the window: no word wrap, whose
    // height-for-width layout would cost every keystroke a few milliseconds.
    // Its figures change with every keystroke; in a scroll area of its own
    // a new text lays out the panel alone, not the whole window. Plain,
    // not selectable: a selectable label lays its text out as a rich text
    // document on every change (`cambrel parity` prints the same lines).
    lblParity_->setTextFormat(Qt::PlainText);
    lblParity_->setFrameShape(QFrame::Box);
    lblParity_->setMargin(6);
    // A read-only text of its own, after the plot in the Tab order.
    lblParity_->setFocusPolicy(Qt::TabFocus);
    lblParity_->setAccessibleName(qs(parityName));
    announcer_ = new Announcer(*this);
    lblParityNote_ = new QLabel(qs(parityPrecisionNote));
    lblParityNote_->setObjectName(QStringLiteral("lblParityNote"));

    // Two rows, so that the window fits beside the main window on a screen
    // of 1600 pixels with every control whole.
    auto* controls = new QHBoxLayout;
    controls->addWidget(labelFor(qs(parameterCaption), cboParameter_, QStringLiteral("lblParameter")));
    controls->addWidget(cboParameter_);
    controls->addWidget(labelFor(qs(rangeLowCaption), txtRangeLow_, QStringLiteral("lblRangeLow")));
    controls->addWidget(txtRangeLow_);
    controls->addWidget(labelFor(qs(rangeHighCaption), txtRangeHigh_, QStringLiteral("lblRangeHigh")));
    controls->addWidget(txtRangeHigh_);
    controls->addWidget(cmdDefaultRange_);
    controls->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addWidget(chkShowTable_);
    actions->addStretch();
    actions->addWidget(cmdPrint_);
    actions->addWidget(cmdSaveImage_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(actions);
    layout->addWidget(lblMessage_);
    layout->addWidget(views_, 1);
    layout->addWidget(lblPointer_);
    layout->addWidget(lblChartText_);
    parityArea_ = new QScrollArea;
    parityArea_->setFrameShape(QFrame::NoFrame);
    parityArea_->setWidgetResizable(true);
    parityArea_->setWidget(lblParity_);
    parityArea_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(parityArea_);
    layout->addWidget(lblParityNote_);

    connect(cboParameter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) chart_.chooseParameter(static_cast<std::size_t>(index));
    });
    for (QLineEdit* box : {txtRangeLow_, txtRangeHigh_}) {
        connect(box, &QLineEdit::editingFinished, this, [this] {
            chart_.editRange(txtRangeLow_->text().toStdString(), txtRangeHigh_->text().toStdString());
        });
    }
    connect(cmdDefaultRange_, &QPushButton::clicked, this, [this] { chart_.useDefaultRange(); });
    connect(chkShowTable_, &QCheckBox::toggled, this, [this](bool table) {
        if (table) fillTable();
        views_->setCurrentIndex(table ? 1 : 0);
    });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { printScreenAndReport(*this, *this); });
    connect(cmdSaveImage_, &QPushButton::clicked, this, [this] { saveImage(); });
    auto* copy = new QShortcut(QKeySequence::Copy, table_);
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, [this] { copyTable(); });
    plot_->onHover = [this](std::size_t point) { chart_.hover(point); };
    plot_->onClick = [this](double value) { setInputFromChart(value); };
    setTabOrder(table_, lblParity_);
    reportNewItems(*cboParameter_);
}

void ChartWindow::open()
{
    if (!placed_) {
        placed_ = true;
        placeBesideMainWindow();
    }
    show();
    raise();
    activateWindow();
}

// Beside the main window (and the practice window, if it is open), on the
// screen and covering neither when there is room. Drawn first, so that its
// size is the size of what it shows.
void ChartWindow::placeBesideMainWindow()
{
    drawPending();
    layout()->activate();
    placeBeside(*this, sizeHint().expandedTo(QSize(720, 640)),
                {&form_, form_.findChild<QWidget*>(QStringLiteral("frmPractice"))});
}

// Every rebuild of the main window's exercise: the boxes now hold what the
// panel was built from. The chart follows once the event is over.
void ChartWindow::follow()
{
    pending_ = scenarioOf(form_.controls());
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { drawPending(); });
}

// Drawn already, when the window opened in between.
void ChartWindow::drawPending()
{
    if (!scheduled_) return;
    scheduled_ = false;
    chart_.follow(pending_);
}

void ChartWindow::draw(unsigned changes)
{
    if (changes & SensitivityChart::ParameterNames) {
        const auto& names = chart_.parameterNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString name = qs(names[i]);
            if (cboParameter_->itemText(static_cast<int>(i)) != name)
                cboParameter_->setItemText(static_cast<int>(i), name);
        }
    }
    if (changes & SensitivityChart::ParityText) {
        lblParity_->setText(qs(chart_.parityText()));
        // The area grows to a longer text once, and then keeps its height.
        const int height = lblParity_->sizeHint().height();
        if (height > parityArea_->minimumHeight()) parityArea_->setMinimumHeight(height);
        const QString summary = qs(chart_.paritySummary());
        if (summary != paritySaid_) {
            // The first panel is the one the window opens with: nothing to tell.
            if (paritySaid_.isNull()) {
                paritySaid_ = summary;
            } else {
                paritySummary_ = summary;
                paritySettled_.start();
            }
        }
    }
    if (changes & SensitivityChart::Message) lblMessage_->setText(qs(chart_.message()));
    if (changes & SensitivityChart::Pointer) lblPointer_->setText(qs(chart_.pointer()));
    if (changes & SensitivityChart::RangeTexts) {
        txtRangeLow_->setText(qs(chart_.rangeLow()));
        txtRangeHigh_->setText(qs(chart_.rangeHigh()));
    }
    if (changes & SensitivityChart::Data) {
        const QString sentences = textAlternative();
        lblChartText_->setText(sentences);
        plot_->setAccessibleDescription(sentences);
        if (const ChartData* data = chart_.data()) {
            const QString rangeOf = qs(data->parameterName);
            for (QLineEdit* box : {txtRangeLow_, txtRangeHigh_}) {
                if (box->accessibleDescription() != rangeOf) box->setAccessibleDescription(rangeOf);
            }
            plot_->draw(*data);
            if (chkShowTable_->isChecked()) fillTable();
        } else {
            table_->clear();
        }
    }
}

// Said once the panel has rested, and only when it tells something new.
void ChartWindow::announceParity()
{
    if (paritySummary_ == paritySaid_) return;
    paritySaid_ = paritySummary_;
    announcer_->announce({paritySaid_});
}

QString ChartWindow::textAlternative() const
{
    return qs(chart_.textAlternative());
}

void ChartWindow::setInputFromChart(double value)
{
    chart_.setInputAt(value);
}

void ChartWindow::fillTable()
{
    table_->clear();
    if (!chart_.data()) return;
    const auto& d = *chart_.data();
    table_->setColumnCount(static_cast<int>(d.lines.size()) + 1);
    table_->setRowCount(static_cast<int>(d.points.size()));
    QStringList headers{qs(d.parameterName)};
    for (const ChartLine& line : d.lines) headers.append(qs(line.name));
    table_->setHorizontalHeaderLabels(headers);
    for (std::size_t i = 0; i < d.points.size(); ++i) {
        const int row = static_cast<int>(i);
        table_->setItem(row, 0, new QTableWidgetItem(qs(d.points[i].text)));
        for (std::size_t l = 0; l < d.lines.size(); ++l) {
            auto* item = new QTableWidgetItem(qs(d.lines[l].values[i].text));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, static_cast<int>(l) + 1, item);
        }
    }
    table_->resizeColumnsToContents();
}

// The selected cells as tab-separated lines, the headers first.
void ChartWindow::copyTable()
{
    const auto ranges = table_->selectedRanges();
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange r = ranges.first();
    QStringList lines;
    QStringList header;
    for (int c = r.leftColumn(); c <= r.rightColumn(); ++c)
        header.append(table_->horizontalHeaderItem(c)->text());
    lines.append(header.join(QLatin1Char('\t')));
    for (int row = r.topRow(); row <= r.bottomRow(); ++row) {
        QStringList cells;
        for (int c = r.leftColumn(); c <= r.rightColumn(); ++c) {
            const QTableWidgetItem* item = table_->item(row, c);
            cells.append(item ? item->text() : QString());
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void ChartWindow::saveImage()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save Image"), QDir(folder).filePath(qs(imageFileName) + QStringLiteral(".png")),
        qs(pngImageCaption) + QStringLiteral(";;") + qs(svgImageCaption), &filter,
        QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        path += filter == qs(svgImageCaption) ? QStringLiteral(".svg") : QStringLiteral(".png");
    saveImageAs(path);
}

bool ChartWindow::saveImageAs(const QString& path)
{
    // A dangling link is there too: it is refused below, never followed.
    if (nameKind(path) == NameKind::RegularFile) {
        const auto answer = QMessageBox::question(
            this, title(),
            QStringLiteral("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) return false;
    }
    if (auto failure = writeImage(*plot_, path)) {
        QMessageBox box(QMessageBox::Critical, title(),
                        QStringLiteral("The image could not be saved as %1: %2.")
                            .arg(QDir::toNativeSeparators(path), *failure),
                        QMessageBox::Ok, this);
        box.exec();
        return false;
    }
    return true;
}

}  // namespace cambrel
