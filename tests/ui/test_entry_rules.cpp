// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The parameter entry rules as a student meets them in the window: refused
// keys, the one decimal point, the Enter chain, the fallbacks written on an
// edit or on leaving a box (with and without their message boxes), and the
// country lists chosen by keyboard.
#include <QtTest>

#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

// Looks a text box up by its object name, so that data rows can carry names as plain strings. The
// type is part of the search: the name of a list finds nothing here. A miss ends the whole run
// through qFatal(), because QVERIFY returns without a value and cannot be used in a function that
// returns a pointer.
QLineEdit* edit(WindowFixture& f, const QString& name)
{
    auto* box = f.window().findChild<QLineEdit*>(name);
    if (!box) qFatal("no text box named %s", qPrintable(name));
    return box;
}

// Selects the whole text with the keyboard, as a student does.
void selectAllByKeys(QLineEdit* box)
{
    // Home comes first to drop any old selection and put the caret at the start; with Shift+End
    // alone the text before the caret would stay unselected.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
}

// Clicks into the box, selects its text by keys and types over it.
void typeOver(QLineEdit* box, const QString& typed)
{
    // The first typed key replaces the selection, so the box goes straight from the old text to
    // that character and is never empty in between. An empty string sends no keys and leaves the
    // old text selected; tests that need an empty box press Delete instead.
    QTest::mouseClick(box, Qt::LeftButton);
    selectAllByKeys(box);
    QTest::keyClicks(box, typed);
}

// Problem, then New Question until lblQuestion(question) shows, then See
// Solution.
void showTraderSolution(WindowFixture& f, int question)
{
    // Expects a fresh window with the traders' option still on. The clicks are counted, not
    // checked against the label on show: question 0 needs no New Question click, question 2 needs
    // two.
    f.click(ctl::cmdProblem);
    for (int i = 0; i < question; ++i) f.click(ctl::cmdQuestion1);
    f.click(ctl::cmdSolution);
}

const QString cannotBeZero = QStringLiteral("Cannot Be Zero!");
const QString priceMessage = QStringLiteral("Price must be at LEAST One Unit of Currency!");
const QString sameCountry = QStringLiteral("Importer & Exporter must be from different countries!");

}  // namespace

// Qt Test runs each test function once for every row that its _data function adds. Each run builds
// its own WindowFixture, so a row starts from the start-up values and cannot depend on the rows
// before it.
class EntryRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Typed at the end of the start-up text. Refused keys leave the text
    // and the caret as they were; the accepted rows prove that the keys do
    // reach the box.
    void keysPerBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // The second value of each pair is the text the box is expected to hold at start-up. It is
        // not written into the window; the expected results are built from it, so a changed
        // start-up value must be changed here too.
        const QList<QPair<QString, QString>> numberBoxes{
            {"txtSpot", "0.5"},     {"txtForward", "0.495"},     {"txtExSpot", "0.51"},
            {"txtPrice", "500000"}, {"txtDepositRate1", "0.05"}, {"txtDepositRate2", "0.1"},
        };
        for (const auto& [name, start] : numberBoxes) {
            // A refused key expects the start text unchanged, so "e" typed after 0.5 must still
            // leave 0.5.
            for (const char* refused : {"a", "Z", "-", "+", ",", " ", "/", "%", "$", "e"}) {
                QTest::addRow("%s refuses \"%s\"", qPrintable(name), refused)
                    << name << QString::fromLatin1(refused) << start;
            }
            // The digit lands at the end: 0.5 becomes 0.57 and 500000 becomes 5000007.
            QTest::addRow("%s takes a digit", qPrintable(name)) << name << "7" << start + "7";
        }
        // Of the six number boxes, the price is the one whose start-up text holds no point, so a
        // first point can be tried here without clearing the box.
        QTest::newRow("txtPrice takes a first point") << "txtPrice"
                                                      << "."
                                                      << "500000.";
        // The point belongs to the refused keys here, unlike in the number boxes. The last entry
        // is a single backslash.
        for (const char* refused : {".", "a", "-", ",", " ", "\\"}) {
            QTest::addRow("txtTodaysDate refuses \"%s\"", refused)
                << "txtTodaysDate" << QString::fromLatin1(refused) << "4/24/97";
        }
        // Keys are judged one at a time, not by the date they make: a third slash gives 4/24/97/,
        // which is no date, and is still taken while the box is being edited.
        QTest::newRow("txtTodaysDate takes a slash") << "txtTodaysDate"
                                                     << "/"
                                                     << "4/24/97/";
    }

    void keysPerBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        WindowFixture f;
        QVERIFY(f.isActive());
        QLineEdit* box = edit(f, name);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(WindowFixture::focusName(), name);
        // The click leaves the caret wherever the mouse hit the text. Moving it to the end without
        // selecting makes an accepted key append, which the expected texts rely on.
        box->end(false);
        const auto boxes = f.messages().during([&] { QTest::keyClicks(box, typed); });
        QCOMPARE(box->text(), expected);
        // cursorPosition() is an int and QCOMPARE wants the same type on both sides, hence the
        // cast.
        QCOMPARE(box->cursorPosition(), int(expected.size()));
        QCOMPARE(boxes.size(), 0);
    }

    // One point at most: a second one is refused unless the selection that
    // the key replaces holds the first.
    void secondPoint_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        // With a selectLength of 0 this is the caret position; otherwise it is the first selected
        // character.
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("expected");
        QTest::newRow("spot, caret at the end") << "txtSpot"
                                                << "0.5" << 3 << 0 << "0.5";
        QTest::newRow("spot, caret before the point") << "txtSpot"
                                                      << "0.5" << 1 << 0 << "0.5";
        // The selection holds the old point, so the new one is taken and replaces all three
        // characters.
        QTest::newRow("spot, all selected") << "txtSpot"
                                            << "0.5" << 0 << 3 << ".";
        // Taking or refusing the key gives the same text here, since the point replaces itself.
        // The next row tells the two apart: with ".5" selected, an accepted point leaves "0."
        // while a refusal would leave "0.5".
        QTest::newRow("spot, point selected") << "txtSpot"
                                              << "0.5" << 1 << 1 << "0.5";
        QTest::newRow("spot, point and digit selected") << "txtSpot"
                                                        << "0.5" << 1 << 2 << "0.";
        // The selected "5" does not include the point, so the key is refused and the selected
        // digit must survive; taking it would give "0..".
        QTest::newRow("spot, digit after the point selected") << "txtSpot"
                                                              << "0.5" << 2 << 1 << "0.5";
        QTest::newRow("forward, no point yet") << "txtForward"
                                               << "5" << 1 << 0 << "5.";
        QTest::newRow("expected spot, trailing point") << "txtExSpot"
                                                       << "1." << 2 << 0 << "1.";
        QTest::newRow("price, a point typed") << "txtPrice"
                                              << "12.5" << 4 << 0 << "12.5";
        // The first two characters, "0.", are replaced by the typed point, which leaves ".05".
        QTest::newRow("deposit 1, point selected") << "txtDepositRate1"
                                                   << "0.05" << 0 << 2 << ".05";
        QTest::newRow("deposit 2, caret inside") << "txtDepositRate2"
                                                 << "0.1" << 1 << 0 << "0.1";
    }

    void secondPoint()
    {
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, expected);
        WindowFixture f;
        QVERIFY(f.isActive());
        QLineEdit* box = edit(f, name);
        // The start text goes in through the same key rule that is under test. Checking it
        // afterwards makes sure that the box really holds this text before the selection offsets
        // are applied to it.
        typeOver(box, start);
        QCOMPARE(box->text(), start);
        if (selectLength > 0) {
            box->setSelection(selectFrom, selectLength);
        } else {
            // This also drops any selection, so the key has nothing to replace.
            box->setCursorPosition(selectFrom);
        }
        QTest::keyClick(box, Qt::Key_Period);
        QCOMPARE(box->text(), expected);
    }

    // Enter runs its own chain and ends in the two deposit-rate boxes; the
    // key is discarded (no text changes, no list moves, no button fires).
    void enterChain_data()
    {
        QTest::addColumn<bool>("treasurers");
        QTest::addColumn<bool>("questionOnShow");
        QTest::addColumn<int>("key");
        // Return and the keypad's Enter are two different key codes in Qt, so each has its own
        // row. The code travels as an int and is cast back when the key is sent.
        QTest::newRow("trader, Return") << false << false << int(Qt::Key_Return);
        QTest::newRow("trader, keypad Enter") << false << false << int(Qt::Key_Enter);
        QTest::newRow("trader, question on show") << false << true << int(Qt::Key_Return);
        QTest::newRow("treasurer, question on show") << true << true << int(Qt::Key_Return);
    }

    void enterChain()
    {
        QFETCH(bool, treasurers);
        QFETCH(bool, questionOnShow);
        QFETCH(int, key);
        WindowFixture f;
        QVERIFY(f.isActive());
        if (treasurers) f.click(ctl::optTreasurers);
        if (questionOnShow) f.click(treasurers ? ctl::cmdProblem2 : ctl::cmdProblem);
        const QString problem = f.caption(treasurers ? ctl::lblProblem(1) : ctl::lblProblem(0));
        // Remembers which first question is on show: 0 for the traders, 4 for the treasurers, -1
        // before Problem. The check after the walk uses it to prove that Enter did not press New
        // Question.
        const int question = f.isShown(ctl::lblQuestion(0)) ? 0 : f.isShown(ctl::lblQuestion(4)) ? 4 : -1;
        // The order is the Enter chain itself, with the second deposit rate before the first. The
        // list serves as the expected walk and also names the controls whose contents are compared
        // before and after.
        const QStringList names{"txtTodaysDate",   "cboPaymentDays", "txtSpot",     "txtForward",
                                "txtExSpot",       "txtPrice",       "cboExporter", "cboImporter",
                                "txtDepositRate2", "txtDepositRate1"};
        QStringList before;
        for (const QString& name : names) {
            auto* w = f.window().findChild<QWidget*>(name);
            // Exactly one of the two casts succeeds for a text box or a list, so each control adds
            // one entry. The same loop runs again after the walk, which keeps the two lists
            // aligned.
            if (auto* box = qobject_cast<QLineEdit*>(w)) before << box->text();
            if (auto* list = qobject_cast<QComboBox*>(w)) before << list->currentText();
        }
        f.click(ctl::txtTodaysDate);
        QStringList walk{WindowFixture::focusName()};
        const auto boxes = f.messages().during([&] {
            // The walk starts with the date box, so eleven keys give twelve entries. Nine keys
            // reach txtDepositRate1 and the last two go to txtDepositRate2 and back, which shows
            // that the chain ends in a loop between them.
            for (int i = 0; i < 11; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                walk << WindowFixture::focusName();
            }
        });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(walk, names + QStringList({"txtDepositRate2", "txtDepositRate1"}));
        QStringList after;
        for (const QString& name : names) {
            auto* w = f.window().findChild<QWidget*>(name);
            if (auto* box = qobject_cast<QLineEdit*>(w)) after << box->text();
            if (auto* list = qobject_cast<QComboBox*>(w)) after << list->currentText();
        }
        // Leaving the deposit-rate boxes rewrites their text, but 0.05 and 0.1 already have the
        // written form, so even these must compare equal.
        QCOMPARE(after, before);
        // Before Problem the first rebuild writes the texts; with a
        // question on show they stay as they were.
        if (questionOnShow)
            QCOMPARE(f.caption(treasurers ? ctl::lblProblem(1) : ctl::lblProblem(0)), problem);
        QVERIFY(!f.isShown(ctl::fraSolution));
        if (question != -1) QVERIFY(f.isShown(ctl::lblQuestion(question)));
        QCOMPARE(f.text(ctl::txtDueDate), QStringLiteral("7/24/97"));
    }

    // Emptying or zeroing the price writes «1» at once and shows the stop
    // message; the exercise then uses the price 1.
    void priceFallback_data()
    {
        // Selects the key pressed in the test: 0 Delete, 1 Backspace, 2 the digit 0, 3 Backspace
        // after a single 7 has been typed.
        QTest::addColumn<int>("how");
        QTest::newRow("select all, Delete") << 0;
        QTest::newRow("select all, Backspace") << 1;
        QTest::newRow("select all, type 0") << 2;
        QTest::newRow("Backspace on a last digit") << 3;
    }

    void priceFallback()
    {
        QFETCH(int, how);
        WindowFixture f;
        QVERIFY(f.isActive());
        showTraderSolution(f, 0);
        QLineEdit* price = f.box(ctl::txtPrice);
        if (how == 3) {
            // Brings the price down to one digit, so that a single Backspace empties the box. The
            // caption showing 7 proves that the price rule runs on each edit and does not wait for
            // the box to be left.
            typeOver(price, QStringLiteral("7"));
            QCOMPARE(f.caption(ctl::lblPrice), QStringLiteral("7"));
        }
        QTest::mouseClick(price, Qt::LeftButton);
        if (how == 3) {
            price->end(false);
        } else {
            selectAllByKeys(price);
        }
        // The key alone must set off the rule; nothing in here leaves the box.
        const auto boxes = f.messages().during([&] {
            if (how == 0) QTest::keyClick(price, Qt::Key_Delete);
            if (how == 1 || how == 3) QTest::keyClick(price, Qt::Key_Backspace);
            if (how == 2) QTest::keyClick(price, Qt::Key_0);
        });
        // Writing the 1 is itself a change of the text, so a count of one also proves that the
        // fallback does not set off a second message.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].text, priceMessage);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(price->text(), QStringLiteral("1"));
        QVERIFY(
            f.caption(ctl::lblProblem(0)).contains(QStringLiteral("The price is 1 US$s due in 90 days.")));
        QCOMPARE(f.caption(ctl::lblPrice), QStringLiteral("1"));
        QVERIFY(f.find(ctl::fraSolution)->isVisible());
        // The box keeps the focus behind the message.
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("txtPrice"));
    }

    // Emptying a deposit rate writes «0.0001» at once, with no message, and
    // the exercise uses it.
    void emptiedDepositRate_data()
    {
        QTest::addColumn<QString>("name");
        // The trader question whose lblDeposit shows the rate under test: the importer's rate
        // appears with question 0, the exporter's with question 2.
        QTest::addColumn<int>("question");
        QTest::newRow("importer's rate, question a)") << "txtDepositRate1" << 0;
        QTest::newRow("exporter's rate, question c)") << "txtDepositRate2" << 2;
    }

    void emptiedDepositRate()
    {
        QFETCH(QString, name);
        QFETCH(int, question);
        WindowFixture f;
        QVERIFY(f.isActive());
        showTraderSolution(f, question);
        QLineEdit* box = edit(f, name);
        QTest::mouseClick(box, Qt::LeftButton);
        selectAllByKeys(box);
        // Emptying the box sets off the fallback at once. A typed zero does not:
        // leavingADepositRate() types "0" and finds it unchanged until the box is left.
        const auto boxes = f.messages().during([&] { QTest::keyClick(box, Qt::Key_Delete); });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(box->text(), QStringLiteral("0.0001"));
        QCOMPARE(f.caption(ctl::lblDeposit), QStringLiteral("0.0001"));
        // Leaving keeps it.
        WindowFixture::tab();
        QCOMPARE(box->text(), QStringLiteral("0.0001"));
    }

    // «.05» typed over a rate: «.» and «.0» are a rate being typed and
    // rebuild nothing, «.05» rebuilds, and leaving writes «0.05».
    void depositRateTypedFromAPoint_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("answerAt07");
        QTest::addColumn<QString>("answerAt05");
        // With the start-up spot rate and 90 days, 500,000 x 0.5 x (1 + 0.07 x 90 / 360) is
        // 254,375; at 0.05 it is 253,125.
        QTest::newRow("importer's rate, question a)") << "txtDepositRate1" << 0 << "254,375 Pounds"
                                                      << "253,125 Pounds";
        // The exporter's rate works the other way round: the higher rate gives the smaller answer.
        QTest::newRow("exporter's rate, question c)") << "txtDepositRate2" << 2 << "245,669 Pounds"
                                                      << "246,906 Pounds";
    }

    void depositRateTypedFromAPoint()
    {
        QFETCH(QString, name);
        QFETCH(int, question);
        QFETCH(QString, answerAt07);
        QFETCH(QString, answerAt05);
        WindowFixture f;
        QVERIFY(f.isActive());
        showTraderSolution(f, question);
        QLineEdit* box = edit(f, name);
        // Starts from 0.07 because the importer's box already holds 0.05 at start-up. Without the
        // detour the final 0.05 would look the same whether the exercise was rebuilt or not.
        typeOver(box, QStringLiteral("0.07"));
        QCOMPARE(f.caption(ctl::lblDeposit), QStringLiteral("0.07"));
        QCOMPARE(f.caption(ctl::lblAnswer), answerAt07);

        selectAllByKeys(box);
        // The point replaces the whole selection in one step, so the box is not emptied on the way
        // and 0.0001 is not written.
        QTest::keyClick(box, Qt::Key_Period);
        QCOMPARE(box->text(), QStringLiteral("."));
        QCOMPARE(f.caption(ctl::lblDeposit), QStringLiteral("0.07"));
        QTest::keyClick(box, Qt::Key_0);
        QCOMPARE(box->text(), QStringLiteral(".0"));
        // The caption still at 0.07 is how the test sees that no rebuild took place; a rebuild
        // would have replaced it.
        QCOMPARE(f.caption(ctl::lblDeposit), QStringLiteral("0.07"));
        QCOMPARE(f.caption(ctl::lblAnswer), answerAt07);
        QTest::keyClick(box, Qt::Key_5);
        QCOMPARE(box->text(), QStringLiteral(".05"));
        // The caption shows the rate as a number, with its leading zero, while the box keeps the
        // text as typed until it is left.
        QCOMPARE(f.caption(ctl::lblDeposit), QStringLiteral("0.05"));
        QCOMPARE(f.caption(ctl::lblAnswer), answerAt05);

        const auto boxes = f.messages().during([] { WindowFixture::tab(); });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(box->text(), QStringLiteral("0.05"));
        QVERIFY(f.find(ctl::fraSolution)->isVisible());
        QVERIFY(f.find(ctl::lblQuestion(question))->isVisible());
    }

    // Leaving a deposit-rate box: a zero becomes «0.0001»; a rate too small
    // for four decimals is written as «0» and replaced at the next leave.
    void leavingADepositRate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byClick");
        // What the box holds after the first leave; leftAgain is its text after it is clicked and
        // left once more with nothing typed.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("leftAgain");
        for (const QString& name : {QStringLiteral("txtDepositRate1"), QStringLiteral("txtDepositRate2")}) {
            for (const char* zero : {"0.0", ".0", "0", "0.", "."}) {
                QTest::addRow("%s holding %s", qPrintable(name), zero)
                    << name << QString::fromLatin1(zero) << false << "0.0001"
                    << "0.0001";
            }
            // Rounded to four decimals the rate is 0.0000, written as "0". The second leave then
            // finds a zero and puts 0.0001 in its place.
            QTest::addRow("%s holding .00001", qPrintable(name)) << name << ".00001" << false << "0"
                                                                 << "0.0001";
            // Four decimals are the most that survive, so this rate comes back unchanged. The next
            // row shows the rewriting of 05.50, which loses its leading and trailing zeros.
            QTest::addRow("%s holding 0.1234", qPrintable(name)) << name << "0.1234" << false << "0.1234"
                                                                 << "0.1234";
            QTest::addRow("%s holding 05.50", qPrintable(name)) << name << "05.50" << false << "5.5"
                                                                << "5.5";
        }
        QTest::newRow("left by a click elsewhere") << "txtDepositRate1"
                                                   << "0.0" << true << "0.0001"
                                                   << "0.0001";
    }

    void leavingADepositRate()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(bool, byClick);
        QFETCH(QString, left);
        QFETCH(QString, leftAgain);
        WindowFixture f;
        QVERIFY(f.isActive());
        QLineEdit* box = edit(f, name);
        // Typing, leaving and leaving again all happen inside the capture, since none of them may
        // show a message. A comparison that fails in the lambda returns from the lambda only: the
        // failure is recorded, but the checks below still run.
        const auto boxes = f.messages().during([&] {
            typeOver(box, typed);
            QCOMPARE(box->text(), typed);
            if (byClick) {
                f.click(ctl::txtSpot);
            } else {
                WindowFixture::tab();
            }
            QVERIFY(WindowFixture::focusName() != name);
            QCOMPARE(box->text(), left);
            // Nothing is typed this time, so the leave rule works on the text it wrote itself.
            QTest::mouseClick(box, Qt::LeftButton);
            WindowFixture::tab();
        });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(box->text(), leftAgain);
    }

    // Leaving a rate box empty or at zero writes its fallback, shows the
    // stop message, rebuilds, and the focus goes on where Tab sent it.
    void leavingAnExchangeRate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("next");
        // One entry per exchange-rate box. For the forward and the expected spot rate the fallback
        // is not the start-up value: 0.45 against 0.495, and 0.55 against 0.51.
        const struct {
            const char* name;
            int question;  // the trader question whose lblRate shows the box
            const char* fallback;
            const char* next;
        } boxes[] = {{"txtSpot", 0, "0.5", "txtForward"},
                     {"txtForward", 3, "0.45", "txtExSpot"},
                     {"txtExSpot", 1, "0.55", "txtPrice"}};
        for (const auto& b : boxes) {
            // The empty text and three spellings of zero must all end in the same fallback; with
            // three boxes this makes twelve rows.
            for (const char* typed : {"", "0", "0.000", "00"}) {
                QTest::addRow("%s left at \"%s\"", b.name, typed)
                    << b.name << QString::fromLatin1(typed) << b.question << b.fallback << b.next;
            }
        }
    }

    void leavingAnExchangeRate()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(int, question);
        QFETCH(QString, fallback);
        QFETCH(QString, next);
        WindowFixture f;
        QVERIFY(f.isActive());
        showTraderSolution(f, question);
        QLineEdit* box = edit(f, name);
        // A first value that differs from the fallback, so that the rebuild
        // after the fallback shows.
        typeOver(box, QStringLiteral("0.6"));
        WindowFixture::tab();
        // Makes sure that the exercise really uses 0.6 before the box is spoiled; otherwise the
        // comparisons below could pass on an old caption.
        QCOMPARE(f.caption(ctl::lblRate), QStringLiteral("0.6 Pounds"));

        QTest::mouseClick(box, Qt::LeftButton);
        selectAllByKeys(box);
        // keyClicks() with an empty string presses nothing, so the empty row needs Delete to clear
        // the selected text.
        if (typed.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, typed);
        }
        QCOMPARE(box->text(), typed);
        // No Change rule: the exercise waits for the box to be left.
        QCOMPARE(f.caption(ctl::lblRate), QStringLiteral("0.6 Pounds"));
        const auto boxes = f.messages().during([] { WindowFixture::tab(); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].text, cannotBeZero);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(box->text(), fallback);
        QCOMPARE(f.caption(ctl::lblRate), fallback + QStringLiteral(" Pounds"));
        // The focus may settle after the message has closed, so the check polls for it. Unlike the
        // date box, which takes the focus back, a rate box lets it go on.
        QTRY_COMPARE(WindowFixture::focusName(), next);
        QVERIFY(f.find(ctl::fraSolution)->isVisible());
    }

    // The country lists by keyboard. A choice equal to the other list's
    // country shows the message (no icon) and moves the changed list on to
    // its next item; the unit captions follow both lists.
    void countriesByKeyboard_data()
    {
        QTest::addColumn<QString>("exporterKeys");
        QTest::addColumn<QString>("importerKeys");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("exporter");
        QTest::addColumn<QString>("importer");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("exporterUnit");
        // The window starts with exporter US and importer Britain, so an empty key string keeps
        // that choice. The unit is the importer's currency in the plural over the exporter's in
        // the singular.
        QTest::newRow("importer US by its letter, exporter US") << ""
                                                                << "U" << 1 << "US"
                                                                << "Austria"
                                                                << "Schillings/ US$"
                                                                << "US$s";
        // The character \x01 stands for the End key, see press below. US is the last item, so
        // moving on wraps round to the first, Austria.
        QTest::newRow("importer US by End, exporter US") << ""
                                                         << "\x01" << 1 << "US"
                                                         << "Austria"
                                                         << "Schillings/ US$"
                                                         << "US$s";
        QTest::newRow("exporter Germany, importer Germany") << "G"
                                                            << "G" << 1 << "Germany"
                                                            << "Italy"
                                                            << "Liras/ Mark"
                                                            << "Marks";
        // Here it is the exporter list that moves on, from Britain to Canada, because it was the
        // one changed; the importer stays as it was.
        QTest::newRow("exporter chooses Britain, the importer") << "B"
                                                                << "" << 1 << "Canada"
                                                                << "Britain"
                                                                << "Pounds/ Can Dollar"
                                                                << "Can Dollars";
        QTest::newRow("exporter Japan, importer Sweden") << "J"
                                                         << "S" << 0 << "Japan"
                                                         << "Sweden"
                                                         << "Kronas/ Yen"
                                                         << "Yens";
    }

    void countriesByKeyboard()
    {
        QFETCH(QString, exporterKeys);
        QFETCH(QString, importerKeys);
        QFETCH(int, messages);
        QFETCH(QString, exporter);
        QFETCH(QString, importer);
        QFETCH(QString, unit);
        QFETCH(QString, exporterUnit);
        WindowFixture f;
        QVERIFY(f.isActive());
        f.click(ctl::cmdProblem);
        // Reach the lists by the keyboard: Enter from the price box.
        f.click(ctl::txtPrice);
        f.key(ctl::txtPrice, Qt::Key_Return);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("cboExporter"));
        // A letter makes the closed list jump to an item starting with it, so one key is enough
        // for a choice. Character 1 is no letter and is free to mean End.
        auto press = [](QWidget* list, const QString& keys) {
            for (QChar k : keys) {
                if (k == QChar(1)) {
                    QTest::keyClick(list, Qt::Key_End);
                } else {
                    QTest::keyClick(list, k.toLatin1());
                }
            }
        };
        // Covers the choice and also the leaving of the exporter list, so a second message on
        // leaving would be counted as well. The importer's messages are added to the same list
        // below.
        QList<test::CaughtMessage> boxes = f.messages().during([&] {
            press(f.list(ctl::cboExporter), exporterKeys);
            f.key(ctl::cboExporter, Qt::Key_Return);
        });
        QTRY_COMPARE(WindowFixture::focusName(), QStringLiteral("cboImporter"));
        boxes += f.messages().during([&] { press(f.list(ctl::cboImporter), importerKeys); });
        QCOMPARE(boxes.size(), messages);
        for (const auto& box : boxes) {
            QCOMPARE(box.title, QStringLiteral("Cambrel"));
            QCOMPARE(box.text, sameCountry);
            QCOMPARE(box.icon, QMessageBox::NoIcon);
        }
        QCOMPARE(f.list(ctl::cboExporter)->currentText(), exporter);
        QCOMPARE(f.list(ctl::cboImporter)->currentText(), importer);
        // The numbering runs against the order one might expect: the second deposit rate belongs
        // to the exporter, the first to the importer.
        QCOMPARE(f.caption(ctl::lblDepositRate2), exporter + ":");
        QCOMPARE(f.caption(ctl::lblDepositRate1), importer + ":");
        for (int i = 0; i < ctl::lblCurrency.size; ++i) {
            QCOMPARE(f.caption(ctl::lblCurrency(i)), unit);
            QCOMPARE(f.label(ctl::lblCurrency(i))->text(), unit);
        }
        QCOMPARE(f.caption(ctl::lblExporterCurrency), exporterUnit);
        // The exercise follows the accepted countries at once.
        const QString problem = f.caption(ctl::lblProblem(0));
        // Cuts off the plural s, so "Marks" becomes "Mark" and "US$s" becomes "US$". The search
        // text puts it back, giving for example "500,000 Marks due in".
        const QString exporterWord = exporterUnit.chopped(1);
        QVERIFY2(problem.contains(QStringLiteral("500,000 ") + exporterWord + QStringLiteral("s due in")),
                 qPrintable(problem));
        // Question c) names the exporter's country at the end of a line; the line break in the
        // search text stops a longer name from matching.
        QVERIFY2(f.caption(ctl::lblQuestion(2)).contains(QStringLiteral(" days in ") + exporter + "\r\n"),
                 qPrintable(f.caption(ctl::lblQuestion(2))));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file and not in a header.
QTEST_MAIN(EntryRulesTest)
#include "test_entry_rules.moc"
