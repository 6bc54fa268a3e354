// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// A tireless student on the real window: a seeded random sequence of keys of
// every kind, pastes, drops, input-method commits, clicks, list choices, mode
// switches and the exercise buttons, with message boxes answered by OK. After
// every event the window must still make sense (MonkeyTest::checkWindow).
//
//   CAMBREL_MONKEY_SEED=n     run (or replay) seed n; the failure names it
//   CAMBREL_MONKEY_EVENTS=n   number of events, 20000 unless set
//
// A failure reports the seed, the event number, the broken rule, the last
// events and the inputs.
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleHints>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <variant>
#include <vector>

#include "core/due_date.h"
#include "core/form_design.h"
#include "core/numbers.h"
#include "core/scenario.h"
#include "monkey_chart.h"
#include "monkey_support.h"
#include "qt_bridge/qt_text.h"
#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::nameOf;
using cambrel::test::WindowFixture;

namespace {

constexpr int defaultEvents = 20000;
constexpr std::size_t eventsShown = 30;

QString quoted(const QString& s)
{
    QString out;
    for (const QChar ch : s) {
        if (ch == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (ch == QLatin1Char('\r')) {
            out += QStringLiteral("\\r");
        } else if (ch == QLatin1Char('\t')) {
            out += QStringLiteral("\\t");
        } else {
            out += ch;
        }
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Answers every message box with OK as soon as it is shown, and counts them.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }
    int answered() const { return answered_; }
    QString last() const { return last_; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == handled_) return;
        handled_ = box;
        ++answered_;
        last_ = box->text();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer timer_;
    QPointer<QMessageBox> handled_;
    int answered_ = 0;
    QString last_;
};

// The texts of the rate, price and deposit boxes: typing limit and the
// fallback the program may write.
struct NumberBox {
    TextBoxRef box;
    const char* fallback;
};
const NumberBox numberBoxes[] = {
    {ctl::txtSpot, "0.5"}, {ctl::txtForward, "0.45"},        {ctl::txtExSpot, "0.55"},
    {ctl::txtPrice, "1"},  {ctl::txtDepositRate1, "0.0001"}, {ctl::txtDepositRate2, "0.0001"},
};
const TextBoxRef rateBoxes[] = {ctl::txtSpot, ctl::txtForward, ctl::txtExSpot};
const TextBoxRef allBoxes[] = {ctl::txtTodaysDate,   ctl::txtDueDate,     ctl::txtSpot,
                               ctl::txtForward,      ctl::txtExSpot,      ctl::txtPrice,
                               ctl::txtDepositRate2, ctl::txtDepositRate1};
const ListRef allLists[] = {ctl::cboPaymentDays, ctl::cboExporter, ctl::cboImporter};

// "nan", "inf" and "infinity" as words, in any case, and exponent notation.
const QRegularExpression garbage(
    QStringLiteral("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])|[0-9][eE][0-9+-]"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression dueDateForm(QStringLiteral("^(1[0-2]|[1-9])/([1-9]|[12][0-9]|3[01])/[0-9]{2}$"));

// The number of a displayed amount: its digits and "." ("3,125 Pounds" ->
// 3125); empty gives 0. Signs are lost, as in the program's read-back.
double amountIn(const QString& caption)
{
    QString kept;
    for (const QChar ch : caption) {
        if (ch.isDigit() || ch == QLatin1Char('.')) kept += ch;
    }
    return kept.isEmpty() ? 0 : kept.toDouble();
}

// A shown answer: an optional "-", then the grouped digits.
double signedAmountIn(const QString& caption)
{
    const QString number = caption.section(QLatin1Char(' '), 0, 0);
    const double value = amountIn(number);
    return number.startsWith(QLatin1Char('-')) ? -value : value;
}

// A widget by its object name, or by its class (the window, a popup).
QString nameOfWidget(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool isRealDate(const QString& due)
{
    const QStringList parts = due.split(QLatin1Char('/'));
    const int yy = parts[2].toInt();
    const int year = yy < 30 ? 2000 + yy : 1900 + yy;
    const int month = parts[0].toInt();
    const int day = parts[1].toInt();
    return day <= daysInMonth(year, month);
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void monkey();

private:
    // --- the student ------------------------------------------------------
    void act();
    void pressKey(QWidget* target);
    void typeWord(QWidget* target);
    void pasteJunk();
    void useContextMenu(QLineEdit* box, bool pasteOnly);
    void dropJunk();
    void commitByInputMethod(QLineEdit* box);
    void clickInto(QLineEdit* box);
    void useList(ListRef list);
    bool clickIfUsable(Control c);
    void closePopups();
    void keepWindowActive();
    void settle();

    QString junk();
    QString numberWord();
    QString dateWord();
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N])
    {
        return items[below(static_cast<int>(N))];
    }

    QWidget* focused();
    QLineEdit* focusedBox();
    void log(const QString& what);

    // --- the checks -------------------------------------------------------
    std::optional<QString> checkWindow();
    std::optional<QString> checkNoGarbage();
    std::optional<QString> checkDueDate();
    std::optional<QString> checkViews();
    std::optional<QString> checkBoxes();
    std::optional<QString> checkLeftBoxes();
    std::optional<QString> checkCountries();
    std::optional<QString> checkRefreshChangesNothing();
    std::optional<QString> checkAnswer();
    std::optional<QString> checkPanelFitsTheQuestion();
    void trackFocus();
    bool exerciseMayLag();
    QString describeInputs();

    struct View {
        bool onView = false;
        QString shows;
        bool operator==(const View&) const = default;
    };
    std::map<Control, View> snapshot();
    QString shownText(Control c, QWidget* w);

    WindowFixture* f_ = nullptr;
    std::map<Control, QWidget*> widgets_;
    std::mt19937_64 rng_;
    std::deque<QString> recent_;
    int event_ = 0;
    QPointer<QWidget> focusOwner_;
    QString focusEntryText_;
    std::map<QString, int> seen_;  // how often each check found something to check
    std::optional<cambrel::test::QuietOffscreen> quiet_;

    // --- the sensitivity chart (monkey_chart.h) ----------------------------
    // Opened for the last events only: every rebuild then recomputes it.
    std::optional<cambrel::test::MonkeyInChart> chart_;
    int chartFrom_ = 0;
};

// --- the run ----------------------------------------------------------------

void MonkeyTest::initTestCase()
{
    quiet_.emplace();
}

void MonkeyTest::cleanupTestCase()
{
    quiet_.reset();
}

void MonkeyTest::monkey()
{
    const std::uint64_t seed = cambrel::test::monkeySeedFromEnvironment();
    const int events = cambrel::test::eventCountFromEnvironment("CAMBREL_MONKEY_EVENTS", defaultEvents);
    rng_.seed(seed);
    WindowFixture f;
    QVERIFY(f.isActive());
    f_ = &f;
    const auto forget = qScopeGuard([this] { f_ = nullptr; });
    for (const ControlDesign& d : formDesign()) {
        QWidget* w = f.find(d.control);
        QVERIFY2(w, cambrel::objectName(d.control).c_str());
        widgets_[d.control] = w;
    }
    // A seed replays only if nothing depends on the wall clock: no triple
    // click or list popup that looks at how fast the clicks came, and every
    // typed letter in a list a search of its own.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int doubleClickInterval = hints->mouseDoubleClickInterval();
    const int keyboardInputInterval = hints->keyboardInputInterval();
    hints->setMouseDoubleClickInterval(0);
    hints->setKeyboardInputInterval(-1);
    const auto restoreHints = qScopeGuard([&] {
        hints->setMouseDoubleClickInterval(doubleClickInterval);
        hints->setKeyboardInputInterval(keyboardInputInterval);
    });
    BoxAnswerer answerer;
    chart_.emplace(f.window(), rng_);
    chartFrom_ = events - std::min(events / 4, 400);
    trackFocus();
    for (event_ = 1; event_ <= events; ++event_) {
        f.messages().during([&] {
            act();
            settle();
            closePopups();
            keepWindowActive();
        });
        // Input goes to a window that is in front; anything else would test
        // the offscreen platform, not the program.
        if (QApplication::activeWindow() != &f.window()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: the window could not be brought to the front")
                                 .arg(seed)
                                 .arg(event_)));
        }
        trackFocus();
        if (const auto broken = checkWindow()) {
            QString report = QStringLiteral("seed %1, event %2 of %3: %4\n")
                                 .arg(seed)
                                 .arg(event_)
                                 .arg(events)
                                 .arg(*broken);
            report +=
                QStringLiteral("last events (replay with CAMBREL_MONKEY_SEED=%1 CAMBREL_MONKEY_EVENTS=%2):\n")
                    .arg(seed)
                    .arg(event_);
            for (const QString& e : recent_) report += QStringLiteral("  ") + e + QLatin1Char('\n');
            report += QStringLiteral("last message: ") + answerer.last() + QLatin1Char('\n');
            report += describeInputs();
            QFAIL(qPrintable(report));
        }
    }
    std::printf("seed %llu: %d events, %d message boxes answered\n", static_cast<unsigned long long>(seed),
                events, answerer.answered());
    for (const auto& [what, count] : seen_) std::printf("  %s: %d\n", qPrintable(what), count);
    std::printf("  chart figures held to the panel: %d\n", chart_->checked());
}

// --- the student ------------------------------------------------------------

void MonkeyTest::log(const QString& what)
{
    recent_.push_back(QStringLiteral("#%1 %2").arg(event_).arg(what));
    if (recent_.size() > eventsShown) recent_.pop_front();
}

QWidget* MonkeyTest::focused()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w : &f_->window();
}

QLineEdit* MonkeyTest::focusedBox()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

void MonkeyTest::act()
{
    if (event_ > chartFrom_ && chance(15)) return log(chart_->act());
    const int roll = below(100);
    if (roll < 40) return pressKey(focused());
    if (roll < 48) return typeWord(focused());
    if (roll < 56) return pasteJunk();
    if (roll < 59) {
        if (QLineEdit* box = focusedBox()) return useContextMenu(box, false);
        return pressKey(focused());
    }
    if (roll < 62) return dropJunk();
    if (roll < 64) {
        if (QLineEdit* box = focusedBox()) return commitByInputMethod(box);
        return pressKey(focused());
    }
    if (roll < 75) return clickInto(f_->box(pick(allBoxes)));
    if (roll < 83) return useList(pick(allLists));
    if (roll < 86) {
        const Control mode = chance(50) ? Control(ctl::optTraders) : Control(ctl::optTreasurers);
        if (clickIfUsable(mode)) return;
        return pressKey(focused());
    }
    // The exercise buttons, when they can be clicked.
    const Control buttons[] = {ctl::cmdProblem,   ctl::cmdProblem2, ctl::cmdQuestion1,
                               ctl::cmdQuestion2, ctl::cmdSolution, ctl::cmdSolution};
    if (clickIfUsable(pick(buttons))) return;
    pressKey(focused());
}

void MonkeyTest::pressKey(QWidget* target)
{
    const QString name = nameOfWidget(target);
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* label;
    };
    static const Key special[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
        {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_M, Qt::ControlModifier, "Ctrl+M"},
        {Qt::Key_H, Qt::ControlModifier, "Ctrl+H"},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
        {Qt::Key_F4, Qt::NoModifier, "F4"},
    };
    const int kind = below(10);
    if (kind < 6) {
        // A character: digits most often, then the other characters a
        // student might try.
        static const char characters[] =
            "0123456789012345678901234567890123456789......////"
            "abcdeEzAUSBG-,+ ";
        const char ch = characters[below(static_cast<int>(sizeof characters) - 1)];
        log(QStringLiteral("key '%1' -> %2").arg(QLatin1Char(ch)).arg(name));
        QTest::keyClick(target, ch);
        return;
    }
    const Key& k = pick(special);
    log(QStringLiteral("key %1 -> %2").arg(QLatin1String(k.label)).arg(name));
    QTest::keyClick(target, k.key, k.modifiers);
}

QString MonkeyTest::numberWord()
{
    static const char* const fixed[] = {"0",       ".",   "0.0", ".0",  "00",     "0.",     "1",  "999999999",
                                        "0.00001", ".05", "5",   "100", "0.0001", "123456", "1.5"};
    if (chance(40)) return QString::fromLatin1(pick(fixed));
    QString word;
    const int digits = 1 + below(8);
    const int point = below(digits + 3);  // sometimes none
    for (int i = 0; i < digits; ++i) {
        if (i == point) word += QLatin1Char('.');
        word += QChar(static_cast<char16_t>(u'0' + below(10)));
    }
    return word;
}

QString MonkeyTest::dateWord()
{
    static const char* const years[] = {"97", "1997", "99", "00", "05", "29", "30", "2099", "5", "0", "9999"};
    return QStringLiteral("%1/%2/%3").arg(below(14)).arg(below(33)).arg(QLatin1String(pick(years)));
}

QString MonkeyTest::junk()
{
    // Pieces of junk, split at "|".
    static const QStringList pieces =
        QStringLiteral(
            "0|1|5|9|.|/|-|,| |a|x|e|E|+|\n|\r\n|\t|nan|inf|1e5|0.5|12/31/99|-1|1.2.3|$|%|500,000|"
            "0.05|\x7f|4/24/97|1234567890123")
            .split(QLatin1Char('|'));
    static const char* const wide[] = {"\u00e9", "\u0663", "\U0001F600", "\u00a0", "\u200d", "\uff15"};
    const int count = below(7);
    QString text;
    for (int i = 0; i < count; ++i) {
        text += chance(90) ? pieces[below(static_cast<int>(pieces.size()))] : QString::fromUtf8(pick(wide));
    }
    return text;
}

void MonkeyTest::typeWord(QWidget* target)
{
    QString word;
    if (qobject_cast<QComboBox*>(target)) {
        // First letters of the countries, first digits of the days.
        static const char* const starts[] = {"A", "B", "C", "F", "G", "I", "J", "M", "R", "S",
                                             "U", "u", "3", "6", "9", "1", "2", "s", "Z"};
        word = QString::fromLatin1(pick(starts));
    } else if (target->objectName() == nameOf(ctl::txtTodaysDate) && chance(70)) {
        word = dateWord();
    } else {
        word = numberWord();
    }
    // Often over the whole text, as a student replaces a value.
    const bool replace = qobject_cast<QLineEdit*>(target) && chance(60);
    log(QStringLiteral("type %1%2 -> %3")
            .arg(quoted(word), replace ? QStringLiteral(" over all") : QString(), nameOfWidget(target)));
    if (replace) {
        QTest::keyClick(target, Qt::Key_End);
        QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
    }
    QTest::keyClicks(target, word);
}

void MonkeyTest::pasteJunk()
{
    const QString text = junk();
    QGuiApplication::clipboard()->setText(text);
    QLineEdit* box = focusedBox();
    if (!box || chance(50)) {
        log(QStringLiteral("clipboard %1, Shift+Insert -> %2").arg(quoted(text), nameOfWidget(focused())));
        QTest::keyClick(focused(), Qt::Key_Insert, Qt::ShiftModifier);
        return;
    }
    log(QStringLiteral("clipboard %1, context menu Paste -> %2").arg(quoted(text), box->objectName()));
    useContextMenu(box, true);
}

// A right-click into the box and an entry of its menu (Paste when
// pasteOnly), or Escape.
void MonkeyTest::useContextMenu(QLineEdit* box, bool pasteOnly)
{
    const QPoint at(1 + below(std::max(1, box->width() - 2)), box->height() / 2);
    QTest::mouseClick(box, Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    QCoreApplication::processEvents();
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        log(QStringLiteral("  no context menu on %1").arg(box->objectName()));
        return;
    }
    std::vector<QAction*> entries;
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled()) continue;
        const bool isPaste = action->text().section(QLatin1Char('\t'), 0, 0) == paste;
        if (!pasteOnly || isPaste) entries.push_back(action);
    }
    if (entries.empty() || (!pasteOnly && chance(10))) {
        log(QStringLiteral("  context menu of %1: Escape").arg(box->objectName()));
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QAction* chosen = entries[static_cast<std::size_t>(below(static_cast<int>(entries.size())))];
    if (!pasteOnly) log(QStringLiteral("context menu of %1: %2").arg(box->objectName(), chosen->text()));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
}

void MonkeyTest::dropJunk()
{
    QLineEdit* box = f_->box(pick(allBoxes));
    const QString text = junk();
    const QPoint at(1 + below(std::max(1, box->width() - 2)), box->height() / 2);
    log(QStringLiteral("drop %1 at x %2 -> %3")
            .arg(quoted(text), QString::number(at.x()), box->objectName()));
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    if (!enter.isAccepted()) return;
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
}

void MonkeyTest::commitByInputMethod(QLineEdit* box)
{
    const QString text = chance(70) ? junk() : numberWord();
    if (chance(20)) {
        // Composition only: nothing is committed.
        log(QStringLiteral("input method composes %1 -> %2").arg(quoted(text), box->objectName()));
        QInputMethodEvent compose(text, {});
        QApplication::sendEvent(box, &compose);
        return;
    }
    log(QStringLiteral("input method commits %1 -> %2").arg(quoted(text), box->objectName()));
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

void MonkeyTest::clickInto(QLineEdit* box)
{
    const QPoint at(1 + below(std::max(1, box->width() - 2)), 1 + below(std::max(1, box->height() - 2)));
    if (chance(15)) {
        log(QStringLiteral("double-click %1 at x %2").arg(box->objectName()).arg(at.x()));
        QTest::mouseDClick(box, Qt::LeftButton, {}, at);
        return;
    }
    log(QStringLiteral("click %1 at x %2").arg(box->objectName()).arg(at.x()));
    QTest::mouseClick(box, Qt::LeftButton, {}, at);
}

// A click on the list opens its popup; the student picks an item by mouse
// or keys, or leaves it with Escape. Or keys to the list itself.
void MonkeyTest::useList(ListRef ref)
{
    QComboBox* list = f_->list(ref);
    const QString name = list->objectName();
    if (list->hasFocus() && chance(50)) {
        static const Qt::Key keys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                       Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        const Qt::Key key = pick(keys);
        log(QStringLiteral("list key %1 -> %2").arg(QKeySequence(key).toString(), name));
        QTest::keyClick(list, key);
        return;
    }
    log(QStringLiteral("click list %1").arg(name));
    QTest::mouseClick(list, Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* popup = QApplication::activePopupWidget();
    QAbstractItemView* view = list->view();
    if (!popup || !view->isVisible()) {
        log(QStringLiteral("  no popup"));
        return;
    }
    const int choice = below(4);
    if (choice == 0) {
        log(QStringLiteral("  popup: Escape"));
        QTest::keyClick(view, Qt::Key_Escape);
    } else if (choice == 1) {
        const int steps = 1 + below(3);
        const bool down = chance(50);
        log(QStringLiteral("  popup: %1 x %2, Enter").arg(down ? "Down" : "Up").arg(steps));
        for (int i = 0; i < steps; ++i) QTest::keyClick(view, down ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
    } else {
        const int row = below(list->count());
        const QRect rect = view->visualRect(list->model()->index(row, 0));
        log(QStringLiteral("  popup: click %1").arg(list->itemText(row)));
        if (!rect.isValid()) return;
        // The popup takes the item under the mouse, so the mouse moves there first.
        QTest::mouseMove(view->viewport(), rect.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
}

bool MonkeyTest::clickIfUsable(Control c)
{
    QWidget* w = widgets_[c];
    if (!w->isVisible() || !w->isEnabled()) return false;
    log(QStringLiteral("click %1").arg(w->objectName()));
    QTest::mouseClick(w, Qt::LeftButton);
    return true;
}

// A popup left open (a list's, a context menu) is closed by Escape before
// the checks.
void MonkeyTest::closePopups()
{
    for (int tries = 0; tries < 3; ++tries) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        log(QStringLiteral("  Escape closes the popup"));
        QTest::keyClick(popup, Qt::Key_Escape);
        if (QApplication::activePopupWidget() == popup) popup->close();
    }
}

// Offscreen nobody hands the activation back to the window after a message
// box: the student clicks on it again.
void MonkeyTest::keepWindowActive()
{
    if (QApplication::activeWindow() == &f_->window()) return;
    f_->window().activateWindow();
    // The platform may already count the window as active while the
    // application does not: the activation only arrives with the events.
    settle();
    if (QApplication::activeWindow() != &f_->window()) (void)QTest::qWaitForWindowActive(&f_->window());
}

// What a student's pause between two actions gives the program: the event
// loop runs (a popup's activation, the window's return to the front).
void MonkeyTest::settle()
{
    QCoreApplication::processEvents();
}

// --- the checks -------------------------------------------------------------

std::optional<QString> MonkeyTest::checkWindow()
{
    for (auto check : {&MonkeyTest::checkNoGarbage, &MonkeyTest::checkDueDate, &MonkeyTest::checkViews,
                       &MonkeyTest::checkBoxes, &MonkeyTest::checkLeftBoxes, &MonkeyTest::checkCountries,
                       &MonkeyTest::checkAnswer, &MonkeyTest::checkPanelFitsTheQuestion,
                       &MonkeyTest::checkRefreshChangesNothing}) {
        if (auto broken = (this->*check)()) return broken;
    }
    if (auto broken = chart_->check(garbage)) return broken;
    return std::nullopt;
}

QString MonkeyTest::shownText(Control c, QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title();
    return f_->caption(c);
}

// No caption or text holds "nan", "inf" or exponent notation.
std::optional<QString> MonkeyTest::checkNoGarbage()
{
    for (const auto& [c, w] : widgets_) {
        for (const QString& text : {f_->caption(c), shownText(c, w)}) {
            if (text.contains(garbage)) {
                return QStringLiteral("%1 shows %2").arg(w->objectName(), quoted(text));
            }
        }
    }
    return std::nullopt;
}

// The due date has the form M/D/YY, names a real day and, once the date box
// has been left, follows from the date and the payment days.
std::optional<QString> MonkeyTest::checkDueDate()
{
    const QString due = f_->text(ctl::txtDueDate);
    if (!dueDateForm.match(due).hasMatch() || !isRealDate(due)) {
        return QStringLiteral("due date %1 is no date of the form M/D/YY").arg(quoted(due));
    }
    if (QApplication::focusWidget() == widgets_[ctl::txtTodaysDate]) return std::nullopt;
    const std::string date = f_->controls().text(ctl::txtTodaysDate);
    const auto expected = dueDateText(date, f_->controls().listText(ctl::cboPaymentDays));
    if (std::holds_alternative<std::string>(expected)) ++seen_[QStringLiteral("due dates followed")];
    if (const auto* text = std::get_if<std::string>(&expected);
        text && QString::fromStdString(*text) != due) {
        return QStringLiteral("due date %1 does not follow from the date %2 and %3 days, which give %4")
            .arg(quoted(due), quoted(QString::fromStdString(date)),
                 QString::fromStdString(f_->controls().listText(ctl::cboPaymentDays)),
                 quoted(QString::fromStdString(*text)));
    }
    return std::nullopt;
}

// One mode selected; its Problem button and captions; at most one question
// of that mode shown (exactly one while the question frame is), none of the
// other; the frames follow the views.
std::optional<QString> MonkeyTest::checkViews()
{
    const bool traders = f_->controls().isSelected(ctl::optTraders);
    const bool treasurers = f_->controls().isSelected(ctl::optTreasurers);
    if (traders == treasurers) return QStringLiteral("not exactly one mode selected");
    // An option button that takes the focus becomes the selected one.
    if (auto* option = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        option && !option->isChecked()) {
        return QStringLiteral("%1 has the focus but is not selected").arg(option->objectName());
    }
    const int first = traders ? 0 : 4;
    const int last = traders ? 3 : 5;
    int shown = 0;
    for (int i = 0; i < ctl::lblQuestion.size; ++i) {
        if (!f_->isShown(ctl::lblQuestion(i))) continue;
        if (i < first || i > last) return QStringLiteral("lblQuestion(%1) of the other mode is shown").arg(i);
        ++shown;
    }
    const bool questionFrame = f_->isShown(ctl::fraQuestion);
    for (int i = 0; i < ctl::lblQuestion.size; ++i) {
        if (f_->isShown(ctl::lblQuestion(i)) && widgets_[ctl::fraSolution]->isVisible()) {
            ++seen_[QStringLiteral("solution %1 on view").arg(i)];
        }
    }
    if (shown > 1) return QStringLiteral("more than one question shown");
    if (questionFrame && shown != 1) return QStringLiteral("question frame shown without a question");
    if (questionFrame && !f_->isShown(ctl::fraProblem))
        return QStringLiteral("fraQuestion shown without fraProblem");
    if (f_->isShown(ctl::fraSolution) && !questionFrame) {
        return QStringLiteral("fraSolution shown without fraQuestion");
    }
    if (f_->isShown(ctl::cmdProblem) != traders || f_->isShown(ctl::cmdProblem2) != treasurers) {
        return QStringLiteral("the Problem button of the other mode is shown");
    }
    const QString salePrice = traders ? QStringLiteral("Sale Price:") : QStringLiteral("Funds:");
    if (f_->caption(ctl::lblSalePrice) != salePrice) {
        return QStringLiteral("lblSalePrice reads %1 in this mode")
            .arg(quoted(f_->caption(ctl::lblSalePrice)));
    }
    return std::nullopt;
}

// The rate, price and deposit boxes hold digits and at most one ".", within
// their typing limit unless the program wrote its fallback; the date box
// holds digits and "/".
std::optional<QString> MonkeyTest::checkBoxes()
{
    for (const NumberBox& n : numberBoxes) {
        const QString text = f_->text(n.box);
        const int limit = designOf(n.box).maxLength;
        bool onlyNumberCharacters = true;
        for (const QChar ch : text) {
            if (!(ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) && ch != QLatin1Char('.')) {
                onlyNumberCharacters = false;
            }
        }
        if (!onlyNumberCharacters || text.count(QLatin1Char('.')) > 1) {
            return QStringLiteral("%1 holds %2").arg(nameOf(n.box), quoted(text));
        }
        if (text.size() > limit && text != QLatin1String(n.fallback)) {
            return QStringLiteral("%1 holds %2, past its limit of %3")
                .arg(nameOf(n.box), quoted(text), QString::number(limit));
        }
    }
    const QString date = f_->text(ctl::txtTodaysDate);
    for (const QChar ch : date) {
        if (!(ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) && ch != QLatin1Char('/')) {
            return QStringLiteral("txtTodaysDate holds %1").arg(quoted(date));
        }
    }
    if (date.size() > designOf(ctl::txtTodaysDate).maxLength && date != QStringLiteral("4/24/97")) {
        return QStringLiteral("txtTodaysDate holds %1, past its limit").arg(quoted(date));
    }
    return std::nullopt;
}

// What the focus-loss rules leave behind in a box the student has left: a
// readable date, exchange rates that are numbers other than zero, deposit
// rates in their tidy form; and a price that is never zero nor no number.
std::optional<QString> MonkeyTest::checkLeftBoxes()
{
    QWidget* focus = QApplication::focusWidget();
    auto left = [&](TextBoxRef box) { return focus != widgets_[box]; };
    if (left(ctl::txtTodaysDate) && !readDate(f_->controls().text(ctl::txtTodaysDate))) {
        return QStringLiteral("txtTodaysDate was left holding %1").arg(quoted(f_->text(ctl::txtTodaysDate)));
    }
    for (TextBoxRef rate : rateBoxes) {
        if (left(rate) && readDouble(f_->controls().text(rate)).value_or(0) == 0) {
            return QStringLiteral("%1 was left holding %2").arg(nameOf(rate), quoted(f_->text(rate)));
        }
    }
    for (TextBoxRef deposit : {ctl::txtDepositRate1, ctl::txtDepositRate2}) {
        const std::string text = f_->controls().text(deposit);
        if (left(deposit) && formatWithPattern(text, Pattern::UpToFourDecimals) != text) {
            return QStringLiteral("%1 was left holding %2").arg(nameOf(deposit), quoted(f_->text(deposit)));
        }
    }
    // The price box has no focus-loss rule: its Change rule keeps it a price
    // while it is edited too.
    if (readDouble(f_->controls().text(ctl::txtPrice)).value_or(0) == 0) {
        return QStringLiteral("txtPrice holds %1").arg(quoted(f_->text(ctl::txtPrice)));
    }
    return std::nullopt;
}

// Two different countries; the captions that name them and their
// currencies follow the lists.
std::optional<QString> MonkeyTest::checkCountries()
{
    const int exporter = f_->controls().listIndex(ctl::cboExporter);
    const int importer = f_->controls().listIndex(ctl::cboImporter);
    if (exporter < 0 || importer < 0) return QStringLiteral("a country list has no selection");
    if (exporter == importer) return QStringLiteral("exporter and importer are the same country");
    const CountryRow& ex = countryTable[static_cast<std::size_t>(exporter)];
    const CountryRow& im = countryTable[static_cast<std::size_t>(importer)];
    const QString currencies = qs(im.currency) + QStringLiteral("s/ ") + qs(ex.currency);
    const std::pair<Control, QString> expected[] = {
        {ctl::lblDepositRate1, qs(im.name) + QLatin1Char(':')},
        {ctl::lblDepositRate2, qs(ex.name) + QLatin1Char(':')},
        {ctl::lblExporterCurrency, qs(ex.currency) + QLatin1Char('s')},
        {ctl::lblCurrency(0), currencies},
        {ctl::lblCurrency(1), currencies},
        {ctl::lblCurrency(2), currencies},
    };
    for (const auto& [c, text] : expected) {
        const QString shows = shownText(c, widgets_[c]);
        if (shows != text)
            return QStringLiteral("%1 reads %2, not %3").arg(nameOf(c), quoted(shows), quoted(text));
    }
    return std::nullopt;
}

// In a solution on view the answer is the top amount plus or minus the
// bottom amount, as shown, within the rounding of single precision and of
// the whole-unit display. Trader mode adds or subtracts the shown amounts
// themselves; treasurer question b) subtracts the unrounded funds from the
// unrounded proceeds, so each of the three shown amounts may be off by half
// a unit.
std::optional<QString> MonkeyTest::checkAnswer()
{
    if (!widgets_[ctl::fraSolution]->isVisible() || !widgets_[ctl::lblAnswer]->isVisible())
        return std::nullopt;
    const QString top = f_->caption(ctl::lblTop);
    const QString bottom = f_->caption(ctl::lblBottom);
    const QString op = f_->caption(ctl::lblOperator6);
    const QString answer = f_->caption(ctl::lblAnswer);
    if (op != QStringLiteral("+") && op != QStringLiteral("-"))
        return QStringLiteral("operator %1").arg(quoted(op));
    const double t = amountIn(top);
    const double b = amountIn(bottom);
    const double expected = op == QStringLiteral("+") ? t + b : t - b;
    const double shown = signedAmountIn(answer);
    const bool traders = f_->controls().isSelected(ctl::optTraders);
    ++seen_[traders ? QStringLiteral("trader answers checked") : QStringLiteral("treasurer answers checked")];
    const double rounding = traders ? 0.5 : 1.5;
    const double tolerance = rounding + 4e-7 * (std::abs(t) + std::abs(b));
    if (std::abs(shown - expected) > tolerance) {
        return QStringLiteral("answer %1 is not %2 %3 %4")
            .arg(quoted(answer), quoted(top), op, quoted(bottom));
    }
    return std::nullopt;
}

// A solution on view is that of the question on view: its notes, and the
// rows it shows (row 3 and Line1 for trader question c, row 3 and the
// answer block for treasurer question b, the answer block in every trader
// solution).
std::optional<QString> MonkeyTest::checkPanelFitsTheQuestion()
{
    if (!widgets_[ctl::fraSolution]->isVisible()) return std::nullopt;
    int question = -1;
    for (int i = 0; i < ctl::lblQuestion.size; ++i) {
        if (f_->isShown(ctl::lblQuestion(i))) question = i;
    }
    if (question < 0) return QStringLiteral("a solution on view without a question");
    static const char* const notesOf[] = {
        "Deposit Rate\r\n> Spot Rate\r\nTRY",
        "Deposit Rate\r\n> Expected Spot Rate\r\nTRY",
        "Deposit Rate\r\n> Spot Rate\r\n> Forward Rate\r\nTRY",
        "Deposit Rate\r\n> Forward Rate\r\nTRY",
        "- Put ",
        "- Convert ",
    };
    const QString notes = f_->caption(ctl::lblCaption);
    const QString expected = QString::fromLatin1(notesOf[question]);
    if (question < 4 ? !notes.contains(expected) : !notes.startsWith(expected)) {
        return QStringLiteral("the notes %1 do not belong to lblQuestion(%2)")
            .arg(quoted(notes))
            .arg(question);
    }
    const bool rowThree = question == 2 || question == 5;
    const bool answerBlock = question < 4 || question == 5;
    const std::pair<Control, bool> onView[] = {
        {ctl::lblProduct4, rowThree},     {ctl::lblProduct5, rowThree},      {ctl::Line2, rowThree},
        {ctl::Line1, question == 2},      {ctl::lblAnswer, answerBlock},     {ctl::lblTop, answerBlock},
        {ctl::lblAnswerBox, answerBlock}, {ctl::LineArrow(0), question < 4},
    };
    for (const auto& [c, expectedOnView] : onView) {
        if (widgets_[c]->isVisible() != expectedOnView) {
            return QStringLiteral("%1 is %2 in the solution of lblQuestion(%3)")
                .arg(nameOf(c), expectedOnView ? QStringLiteral("hidden") : QStringLiteral("on view"),
                     QString::number(question));
        }
    }
    return std::nullopt;
}

// Where the focus has been since the last event, and what the box it is in
// held when the focus arrived.
void MonkeyTest::trackFocus()
{
    QWidget* now = QApplication::focusWidget();
    if (now == focusOwner_) return;
    focusOwner_ = now;
    auto* box = qobject_cast<QLineEdit*>(now);
    focusEntryText_ = box ? box->text() : QString();
}

// The exercise follows the inputs after every event, but for two waits the
// rules make on purpose: an exchange-rate box rebuilds only when it is left,
// and a deposit-rate box holding a rate being typed (".", "0.0", ".0")
// rebuilds nothing.
bool MonkeyTest::exerciseMayLag()
{
    for (TextBoxRef rate : rateBoxes) {
        if (focusOwner_ == widgets_[rate] && f_->text(rate) != focusEntryText_) {
            ++seen_[QStringLiteral("rebuild check waived: exchange rate being edited")];
            return true;
        }
    }
    for (TextBoxRef deposit : {ctl::txtDepositRate1, ctl::txtDepositRate2}) {
        const QString text = f_->text(deposit);
        if (text == QStringLiteral(".") || text == QStringLiteral("0.0") || text == QStringLiteral(".0")) {
            ++seen_[QStringLiteral("rebuild check waived: deposit rate being typed")];
            return true;
        }
    }
    return false;
}

std::map<Control, MonkeyTest::View> MonkeyTest::snapshot()
{
    std::map<Control, View> views;
    for (const auto& [c, w] : widgets_) {
        View v;
        v.onView = w->isVisible();
        if (v.onView) v.shows = f_->caption(c) + QLatin1Char('|') + shownText(c, w);
        views[c] = v;
    }
    return views;
}

// Running RefreshExercise once more changes nothing on view.
std::optional<QString> MonkeyTest::checkRefreshChangesNothing()
{
    if (exerciseMayLag()) return std::nullopt;
    ++seen_[QStringLiteral("rebuild checks")];
    const auto before = snapshot();
    const auto boxes = f_->messages().during([&] { f_->window().handlers().refreshExercise(); });
    if (!boxes.isEmpty()) return QStringLiteral("a rebuild showed %1").arg(quoted(boxes[0].text));
    const auto after = snapshot();
    for (const auto& [c, was] : before) {
        const View& now = after.at(c);
        if (now == was) continue;
        return QStringLiteral("one more rebuild changes %1: %2 (%3) -> %4 (%5)")
            .arg(nameOf(c), quoted(was.shows),
                 was.onView ? QStringLiteral("on view") : QStringLiteral("hidden"), quoted(now.shows),
                 now.onView ? QStringLiteral("on view") : QStringLiteral("hidden"));
    }
    return std::nullopt;
}

QString MonkeyTest::describeInputs()
{
    QString out = QStringLiteral("inputs:");
    for (TextBoxRef box : allBoxes) out += QStringLiteral(" %1=%2").arg(nameOf(box), quoted(f_->text(box)));
    for (ListRef list : allLists) {
        out += QStringLiteral(" %1=%2").arg(nameOf(list), quoted(f_->list(list)->currentText()));
    }
    out += QStringLiteral("\nmode: %1; focus: %2; shown:")
               .arg(f_->controls().isSelected(ctl::optTraders) ? QStringLiteral("traders")
                                                               : QStringLiteral("treasurers"),
                    WindowFixture::focusName());
    for (Control c : {Control(ctl::fraProblem), Control(ctl::fraQuestion), Control(ctl::fraSolution)}) {
        if (f_->isShown(c)) out += QLatin1Char(' ') + nameOf(c);
    }
    for (int i = 0; i < ctl::lblQuestion.size; ++i) {
        if (f_->isShown(ctl::lblQuestion(i))) out += QLatin1Char(' ') + nameOf(ctl::lblQuestion(i));
    }
    return out;
}

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
