// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The mouse wheel over the lists, a click that the box being left answers
// with a message, Enter on a focused command button, and the frame of the
// message boxes. Wheel turns and clicks go through the platform's input
// path, so Qt hands out the focus as it does for a real mouse.
#include <QAbstractItemView>
#include <QSpontaneKeyEvent>
#include <QtTest>

#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

constexpr int notch = 120;

// A wheel turn over the middle of a widget, delivered as one from the
// windowing system (so that Qt hands out the focus by the widget's focus
// policy, as it does for a real mouse): positive angles turn away from the
// user.
void turnWheel(QWidget* w, int angle)
{
    const QPointF centre = QRectF(w->rect()).center();
    QWheelEvent wheel(centre, QPointF(w->mapToGlobal(centre)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(w, &wheel);
    QCoreApplication::processEvents();
}

void emptyTheDate(WindowFixture& f)
{
    f.click(ctl::txtTodaysDate);
    f.box(ctl::txtTodaysDate)->selectAll();
    QTest::keyClick(f.box(ctl::txtTodaysDate), Qt::Key_Delete);
}

const QString mustEnterDate = QStringLiteral("You must enter a date!");
const QString invalidDate = QStringLiteral("Your entry is Invalid!\nPlease Observe Proper Formatting:");
const QString cannotBeZero = QStringLiteral("Cannot Be Zero!");

// What leaves the box being edited in a state its focus-loss rule answers.
enum class Left { EmptyDate, UnreadableDate, EmptySpot };

void prepareBox(WindowFixture& f, Left left)
{
    switch (left) {
        case Left::EmptyDate:
            emptyTheDate(f);
            break;
        case Left::UnreadableDate:
            f.type(ctl::txtTodaysDate, QStringLiteral("13/45/97"));
            break;
        case Left::EmptySpot:
            f.type(ctl::txtSpot, QString());
            QTest::keyClick(f.box(ctl::txtSpot), Qt::Key_Backspace);
            break;
    }
}

}  // namespace

class PointerAndEnterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A wheel over a list that does not have the focus changes nothing and
    // takes no focus: the box being edited keeps it and its rule does not
    // run, whatever the box holds.
    void wheelPassesOverAnUnfocusedList_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("left");
        const std::pair<const char*, ListRef> lists[] = {{"payment days", ctl::cboPaymentDays},
                                                         {"exporter", ctl::cboExporter},
                                                         {"importer", ctl::cboImporter}};
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s, empty date", lists[i].first) << i << int(Left::EmptyDate);
            QTest::addRow("%s, unreadable date", lists[i].first) << i << int(Left::UnreadableDate);
            QTest::addRow("%s, empty spot", lists[i].first) << i << int(Left::EmptySpot);
        }
    }

    void wheelPassesOverAnUnfocusedList()
    {
        QFETCH(int, list);
        QFETCH(int, left);
        const ListRef lists[] = {ctl::cboPaymentDays, ctl::cboExporter, ctl::cboImporter};
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        f.click(ctl::cmdQuestion1);  // question b) names the due date
        prepareBox(f, Left(left));
        const QString editing = WindowFixture::focusName();
        const QString date = f.text(ctl::txtTodaysDate);
        const QString spot = f.text(ctl::txtSpot);
        const QString question = f.caption(ctl::lblQuestion(1));
        QComboBox* combo = f.list(lists[list]);
        const int index = combo->currentIndex();
        const auto boxes = f.messages().during([&] {
            turnWheel(combo, -notch);
            turnWheel(combo, notch * 2);
        });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(combo->currentIndex(), index);
        QCOMPARE(WindowFixture::focusName(), editing);
        QCOMPARE(f.text(ctl::txtTodaysDate), date);
        QCOMPARE(f.text(ctl::txtSpot), spot);
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("7/24/97"));
        QCOMPARE(f.caption(ctl::lblQuestion(1)), question);
    }

    // With the focus, each whole notch moves the list one item and runs its
    // Click rule, as an arrow key does; a touchpad's small steps add up to a
    // notch first. The ends of the list stop it.
    void wheelMovesAFocusedListOneItemPerNotch()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        QComboBox* days = f.list(ctl::cboPaymentDays);
        f.click(ctl::txtTodaysDate);
        WindowFixture::tab();
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboPaymentDays"));
        QCOMPARE(days->currentText(), QStringLiteral("90"));
        const auto boxes = f.messages().during([&] {
            turnWheel(days, -notch);
            QCOMPARE(days->currentText(), QStringLiteral("120"));
            QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("8/24/97"));
            turnWheel(days, -notch / 2);
            QCOMPARE(days->currentText(), QStringLiteral("120"));
            turnWheel(days, -notch / 2);
            QCOMPARE(days->currentText(), QStringLiteral("180"));
            QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("10/24/97"));
            turnWheel(days, notch);
            QCOMPARE(days->currentText(), QStringLiteral("120"));
            turnWheel(days, notch * 9);
            QCOMPARE(days->currentText(), QStringLiteral("30"));
            QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("5/24/97"));
        });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboPaymentDays"));
    }

    // A country list moved by the wheel meets the same-country rule as one
    // moved by a key: the exporter moved from Austria onto the importer's
    // Britain shows the message and moves on to the next country.
    void wheelOnACountryListRunsItsRule()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        QComboBox* exporter = f.list(ctl::cboExporter);
        f.controls().setListIndex(ctl::cboExporter, 0);  // Austria; Britain is next
        f.click(ctl::txtPrice);
        WindowFixture::tab();
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboExporter"));
        const auto boxes = f.messages().during([&] { turnWheel(exporter, -notch); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Importer & Exporter must be from different countries!"));
        QVERIFY(exporter->currentText() != f.list(ctl::cboImporter)->currentText());
        QCOMPARE(f.caption(ctl::lblDepositRate2), exporter->currentText() + QLatin1Char(':'));
    }

    // One rule for every kind of control: a click whose focus move makes the
    // box being left show its message is not carried out. The focus stays
    // where the rule put it; the list stays closed, the button unpressed, the
    // option unselected. Where the box's new value lets it, the next click
    // does what the first would have done.
    void clickAnsweredByAMessageIsNotCarriedOut_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focusAfter");
        const QString targets[] = {QStringLiteral("cboPaymentDays"), QStringLiteral("cmdQuestion1"),
                                   QStringLiteral("optTreasurers")};
        for (const QString& target : targets) {
            QTest::addRow("empty date, %s", qPrintable(target))
                << int(Left::EmptyDate) << target << mustEnterDate << QStringLiteral("txtTodaysDate");
            QTest::addRow("unreadable date, %s", qPrintable(target))
                << int(Left::UnreadableDate) << target << invalidDate << QStringLiteral("txtTodaysDate");
            QTest::addRow("empty spot, %s", qPrintable(target))
                << int(Left::EmptySpot) << target << cannotBeZero << target;
        }
    }

    void clickAnsweredByAMessageIsNotCarriedOut()
    {
        QFETCH(int, left);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(QString, focusAfter);
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        QVERIFY(f.isShown(ctl::lblQuestion(0)));
        prepareBox(f, Left(left));
        QWidget* clicked = f.window().findChild<QWidget*>(target);
        QVERIFY(clicked);
        auto carriedOut = [&] {
            if (auto* list = qobject_cast<QComboBox*>(clicked)) return list->view()->isVisible();
            if (target == QLatin1String("cmdQuestion1")) return f.isShown(ctl::lblQuestion(1));
            return f.option(ctl::optTreasurers)->isChecked();
        };
        const auto boxes = f.messages().during([&] { QTest::mouseClick(clicked, Qt::LeftButton); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QTRY_COMPARE(WindowFixture::focusName(), focusAfter);
        QVERIFY(!carriedOut());
        QVERIFY(f.isShown(ctl::lblQuestion(0)));
        QVERIFY(f.option(ctl::optTraders)->isChecked());
        if (Left(left) == Left::EmptyDate) return;  // the date is still empty: the rule answers again

        // The box now holds its fallback or today's date: clicking again works.
        const auto again = f.messages().during([&] { QTest::mouseClick(clicked, Qt::LeftButton); });
        QCOMPARE(again.size(), 0);
        QTRY_VERIFY(carriedOut());
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // A click that leaves a box without a message is carried out at once.
    void clickWithoutAMessageIsCarriedOut()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.type(ctl::txtSpot, QStringLiteral("0.6"));
        const auto boxes = f.messages().during([&] { f.click(ctl::cmdProblem); });
        QCOMPARE(boxes.size(), 0);
        QVERIFY(f.isShown(ctl::lblQuestion(0)));
        QVERIFY(!f.button(ctl::cmdProblem)->isEnabled());
        QCOMPARE(f.text(ctl::txtSpot), QStringLiteral("0.6"));
    }

    // Enter and keypad Enter press the focused command button once, as
    // Space does; held down, the repeats press nothing more.
    void enterPressesTheFocusedButtonOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    }

    void enterPressesTheFocusedButtonOnce()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        WindowFixture f;
        QVERIFY(f.isActive());
        // Tab from the last deposit rate reaches Problem.
        f.click(ctl::txtDepositRate1);
        WindowFixture::tab();
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cmdProblem"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QVERIFY(f.isShown(ctl::lblQuestion(0)));
        QVERIFY(!f.button(ctl::cmdProblem)->isEnabled());

        // New Question, reached with Tab, held down: one question further.
        QPushButton* next = f.button(ctl::cmdQuestion1);
        next->setFocus(Qt::TabFocusReason);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cmdQuestion1"));
        QTest::keyPress(next, Qt::Key(key), modifiers);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(next, &repeat);
        }
        QTest::keyRelease(next, Qt::Key(key), modifiers);
        QVERIFY(f.isShown(ctl::lblQuestion(1)));
        QVERIFY(!f.isShown(ctl::lblQuestion(2)));

        // See Solution shows the panel.
        QPushButton* solution = f.button(ctl::cmdSolution);
        solution->setFocus(Qt::TabFocusReason);
        QTest::keyClick(solution, Qt::Key(key), modifiers);
        QVERIFY(f.isShown(ctl::fraSolution));
    }

    // Enter with Ctrl or Alt held is no press; the text boxes keep their
    // own Enter chain.
    void enterChainOfTheInputsStays()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::txtDepositRate1);
        WindowFixture::tab();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(f.button(ctl::cmdProblem)->isEnabled());
        f.click(ctl::txtPrice);
        f.key(ctl::txtPrice, Qt::Key_Return);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboExporter"));
        f.key(ctl::cboExporter, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboImporter"));
        QVERIFY(f.button(ctl::cmdProblem)->isEnabled());
    }

    // Every message box is framed as a dialog: a close button and a title,
    // no minimise or maximise; it is wide enough for its title in a bold
    // title-bar face with the close button beside it.
    void messageBoxesAreDialogs()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        // Read when the box has been laid out and shown, before anything
        // can close it.
        struct Peek : QObject {
            Qt::WindowFlags flags;
            int width = 0;
            QString title;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                auto* box = qobject_cast<QMessageBox*>(watched);
                if (box && event->type() == QEvent::ShowToParent) {
                    flags = box->windowFlags();
                    width = box->width();
                    title = box->windowTitle();
                }
                return false;
            }
        } peek;
        qApp->installEventFilter(&peek);
        f.type(ctl::txtSpot, QString());
        QTest::keyClick(f.box(ctl::txtSpot), Qt::Key_Backspace);
        const auto boxes = f.messages().during([] { WindowFixture::tab(); });
        qApp->removeEventFilter(&peek);
        const Qt::WindowFlags flags = peek.flags;
        const int width = peek.width;
        const QString title = peek.title;
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(title, QStringLiteral("Cambrel"));
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QFont bold = QApplication::font();
        bold.setBold(true);
        bold.setPixelSize(QFontInfo(bold).pixelSize() * 5 / 4);
        const int titleBar = QFontMetrics(bold).horizontalAdvance(title) + 3 * 24;
        QVERIFY2(width >= titleBar, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleBar)));
    }
};

QTEST_MAIN(PointerAndEnterTest)
#include "test_pointer_and_enter.moc"
