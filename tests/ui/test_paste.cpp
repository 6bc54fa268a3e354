// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Text that arrives without typing (Shift+Insert, the context menu's Paste,
// an input method's commit, a drop, a middle-click paste) meets the key
// rules character by character and the typing limit, and goes into the box
// in one edit. Only the box being edited takes a drop.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "window_fixture.h"

using namespace cambrel;
using cambrel::test::WindowFixture;

namespace {

// Feeds text into the edit boxes of the window by several routes and compares what stays in the
// box, what stays selected and which message boxes came up. The helpers below turn one route, or
// one drop, into the Qt events a user would cause, and report whether the box offered or accepted
// it. A table of cases is crossed with the routes to make the data rows, and one shared body runs
// each row against its own window fixture. The order inside a case matters: click for the focus,
// set the text, place the cursor or selection, then send the input. The clipboard outlives a
// single case, so the routes that use it fill it first.
enum class Path { Keys, Menu, InputMethod, MiddleClick };

// Gives the second half of a row name, as in "emoji refused / context menu", so a failure tells
// which route broke.
const char* pathName(Path p)
{
    switch (p) {
        case Path::Keys:
            return "Shift+Insert";
        case Path::Menu:
            return "context menu";
        case Path::InputMethod:
            return "input method";
        case Path::MiddleClick:
            return "middle click";
    }
    return "";
}

// Where the cursor of a box stands, in the box.
QPoint cursorPoint(const QLineEdit* box)
{
    // The input method query answers in the box's own coordinates, which is what the mouse and
    // drop events here expect.
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// Finds the Paste entry by its label, or returns null when the menu has none. The pointer belongs
// to the menu and is good only as long as the menu lives.
QAction* pasteEntry(QMenu& menu)
{
    // Looked up in QLineEdit's own translation context, so it matches the label Qt gives its
    // standard menu in whatever language is loaded.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        // A menu text can carry its shortcut after a tab: "&Paste\tCtrl+V" is cut to "&Paste"
        // before the comparison.
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) return action;
    }
    return nullptr;
}

// Opens the box's context menu as a right-click does and clicks its Paste
// entry. False when the menu has no Paste entry.
bool pasteByMenu(QLineEdit* box)
{
    const QPoint at = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    // Handling the click can close and delete the menu. The QPointer turns null in that case, so
    // the check after the click does not touch a dead object.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    QAction* paste = pasteEntry(*menu);
    // A click at the entry's place goes through the menu's mouse handling, so a disabled entry
    // stays without effect, as it would for a user. Triggering the action in code would skip that
    // part.
    if (paste) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    // A menu without a Paste entry is still open here. Left open, it would remain the active popup
    // and get in the way of later input.
    if (menu && menu->isVisible()) menu->close();
    return paste != nullptr;
}

// Brings the text to the box by one path. False when the path offers no
// paste for this box (a locked box has no Paste entry).
bool paste(Path path, QLineEdit* box, const QString& text)
{
    // Three routes read the text from a clipboard; the input method carries it in the event itself
    // and leaves the clipboard alone.
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (path) {
        case Path::Keys:
            clipboard->setText(text);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            return true;
        case Path::Menu:
            clipboard->setText(text);
            return pasteByMenu(box);
        case Path::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
            return true;
        }
        case Path::MiddleClick:
            // The middle button pastes from the selection clipboard, which is separate from the
            // one that Shift+Insert and the menu use.
            clipboard->setText(text, QClipboard::Selection);
            // A middle press puts the cursor where it lands. Aiming at the cursor's present place
            // keeps the insertion point the case asked for.
            QTest::mouseClick(box, Qt::MiddleButton, {}, cursorPoint(box));
            return true;
    }
    return false;
}

// Sends a drop of the text at a point of the box and returns the action
// the box chose, Qt::IgnoreAction when it refused the drop.
Qt::DropAction drop(QLineEdit* box, const QString& text, QPoint at)
{
    // The events hold only a pointer to this object, so it has to outlive both of them.
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    // Qt gives a drop only to a widget that accepted the drag on entry, so a refusal here ends the
    // drop.
    if (!enter.isAccepted()) return Qt::IgnoreAction;
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Move is set beforehand, so a returned Copy must have been chosen while the box handled the
    // drop. It matters to the drag's source, which removes its own text after a move.
    dropped.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(box, &dropped);
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

// Keeps the order of the boxes, so one comparison with the expected list checks their number,
// order and wording.
QStringList textsOf(const QList<test::CaughtMessage>& boxes)
{
    QStringList texts;
    for (const auto& box : boxes) texts << box.text;
    return texts;
}

// Compared character by character, so the capitals are part of the expectation.
const QString priceMessage = QStringLiteral("Price must be at LEAST One Unit of Currency!");

}  // namespace

// Two tests share pasteCases and runPasteCase. These are not slots, so Qt Test does not take them
// for tests; the slots call them, and a slot ending in _data fills the table for the slot of the
// same name without the ending.
class PasteTest : public QObject {
    Q_OBJECT

private:
    // The cases of pasteObeysTheKeyRules, each by every path in `paths`.
    static void pasteCases(const QList<Path>& paths, bool withSelections)
    {
        // Held as an int, which needs no metatype declaration for the enum; runPasteCase casts it
        // back.
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");  // null: the start-up text
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");  // 0: cursor at selectionStart; -1: at the end
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<QStringList>("messages");

        struct Case {
            const char* name;
            const char* box;
            QString start;
            int selectionStart;
            int selectionLength;
            QString pasted;
            QString expected;
            QString selectedAfter;
            QStringList messages;
        };
        // Null and empty differ here: a null start leaves the box as the window set it, while ""
        // clears it.
        const QString keep;  // null
        // The rules look at the text as it would stand after the edit. ".7" at the front of "0.5"
        // loses its point and gives "70.5", but over the selected point it keeps it and gives
        // "0.75". Limits cut the text after refused characters are gone: "2026-12-20" loses its
        // dashes and fits the date's eight characters, while "12/20/2026" is cut to "12/20/20". A
        // price of "0" becomes "1" with a message, yet "05" passes, since in one edit the box
        // never holds the "0" alone.
        const QList<Case> cases{
            {"letters around a rate", "txtSpot", "", 0, -1, "abc0.5x", "0.5", "", {}},
            {"second point refused", "txtSpot", "", 0, -1, "1.2.3", "1.23", "", {}},
            {"rate added at the end", "txtSpot", "0.5", 0, -1, "1.1", "0.511", "", {}},
            {"point beside the point refused", "txtSpot", "0.5", 0, 0, ".7", "70.5", "", {}},
            {"point replacing the selected point", "txtSpot", "0.5", 1, 1, ".7", "0.75", "", {}},
            {"line breaks and tabs dropped", "txtForward", "", 0, -1, "0.25\r\n\t", "0.25", "", {}},
            {"digits of other scripts refused",
             "txtExSpot",
             "",
             0,
             -1,
             QString::fromUtf8("\u0663.\u0665"),
             ".",
             "",
             {}},
            {"emoji refused",
             "txtExSpot",
             "",
             0,
             -1,
             QString::fromUtf8("\U0001F600"
                               "5"),
             "5",
             "",
             {}},
            {"nothing taken keeps the selection", "txtSpot", "0.5", 0, 3, "abc", "0.5", "0.5", {}},
            {"empty clipboard keeps the selection", "txtSpot", "0.5", 0, 3, "", "0.5", "0.5", {}},
            {"price past the limit", "txtPrice", keep, 0, 6, "12345678901", "123456789", "", {}},
            {"price zero in one edit", "txtPrice", keep, 0, 6, "0", "1", "", {priceMessage}},
            {"price with a leading zero in one edit", "txtPrice", keep, 0, 6, "05", "05", "", {}},
            {"deposit rate past the limit", "txtDepositRate1", keep, 0, 4, "0.123456", "0.1234", "", {}},
            {"partial deposit rate", "txtDepositRate2", keep, 0, 3, ".0", ".0", "", {}},
            {"date as typed", "txtTodaysDate", "", 0, -1, "4/24/97", "4/24/97", "", {}},
            {"date with dashes", "txtTodaysDate", "", 0, -1, "2026-12-20", "20261220", "", {}},
            {"long date cut at the limit", "txtTodaysDate", "", 0, -1, "12/20/2026", "12/20/20", "", {}},
            {"assigned text past the limit takes nothing",
             "txtTodaysDate",
             "12/20/2026",
             0,
             -1,
             "1",
             "12/20/2026",
             "",
             {}},
            {"due date locked", "txtDueDate", keep, 0, -1, "1/1/99", "7/24/97", "", {}},
        };
        for (Path path : paths) {
            for (const Case& c : cases) {
                // Lengths 0 and -1 only place the cursor, so those cases also suit a route that
                // cannot keep a selection.
                const bool selects = c.selectionLength > 0;
                if (selects && !withSelections) continue;
                const QByteArray name = QByteArray(c.name) + " / " + pathName(path);
                // The values must follow the order and types of the columns above, since Qt Test
                // matches them by position.
                QTest::newRow(name.constData())
                    << int(path) << c.box << c.start << c.selectionStart << c.selectionLength << c.pasted
                    << c.expected << c.selectedAfter << c.messages;
            }
        }
    }

    // A failed check returns from this function only, not from the slot that called it. The slots
    // therefore do nothing after the call.
    static void runPasteCase()
    {
        QFETCH(int, path);
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QFETCH(QString, selectedAfter);
        QFETCH(QStringList, messages);
        // Cases with a null start count on the start-up texts, such as the six-character price
        // that a selection of 0 to 6 covers whole, so no row may inherit another row's window.
        WindowFixture f;
        QVERIFY(f.isActive());
        auto* edit = f.window().findChild<QLineEdit*>(box);
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        // Holds for the locked due date too: it takes the focus although it takes no text.
        QCOMPARE(WindowFixture::focusName(), box);
        // Comes before the cursor is placed, because setText moves the cursor to the end and drops
        // the selection. It is also not held to the typing limit, which is how a ten-character
        // date gets into a box that stops typing at eight.
        if (!start.isNull()) edit->setText(start);
        if (selectionLength < 0) {
            edit->end(false);
        } else if (selectionLength == 0) {
            edit->setCursorPosition(selectionStart);
        } else {
            edit->setSelection(selectionStart, selectionLength);
        }
        bool offered = false;
        const auto boxes = f.messages().during([&] { offered = paste(Path(path), edit, pasted); });
        // False is expected in one combination only, a read-only box reached through the menu. The
        // other routes report true even there, and the unchanged text shows that nothing went in.
        QCOMPARE(offered, !edit->isReadOnly() || Path(path) != Path::Menu);
        QCOMPARE(edit->text(), expected);
        // When every character is refused, the old selection has to survive: "abc" over a selected
        // "0.5" leaves "0.5" both in the box and selected.
        QCOMPARE(edit->selectedText(), selectedAfter);
        QCOMPARE(textsOf(boxes), messages);
    }

private Q_SLOTS:
    void pasteObeysTheKeyRules_data() { pasteCases({Path::Keys, Path::Menu, Path::InputMethod}, true); }

    void pasteObeysTheKeyRules() { runPasteCase(); }

    // Only where the desktop has a selection clipboard (X11); a middle
    // press moves the cursor, so the cases without a selection.
    void middleClickPasteObeysTheKeyRules_data()
    {
        if (!QGuiApplication::clipboard()->supportsSelection()) {
            // A skip in the data function skips the whole test, so its body never runs without
            // rows.
            QSKIP("no selection clipboard on this platform");
        }
        pasteCases({Path::MiddleClick}, false);
    }

    void middleClickPasteObeysTheKeyRules() { runPasteCase(); }

    // The inserted text is one edit: one undo takes it all back.
    void oneUndoTakesThePasteBack()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        QLineEdit* spot = f.box(ctl::txtSpot);
        f.click(ctl::txtSpot);
        spot->end(false);
        // The refused x sits between two accepted digits, so the text would show if the digits
        // went in as separate edits: a single undo could then leave "0.52" instead of "0.5".
        QVERIFY(paste(Path::Keys, spot, QStringLiteral("2x5")));
        QCOMPARE(spot->text(), QStringLiteral("0.525"));
        spot->undo();
        QCOMPARE(spot->text(), QStringLiteral("0.5"));
    }

    // Ctrl+V stays a typed control character, refused; Shift+Insert pastes.
    void ctrlVIsNoPasteKey()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        QLineEdit* spot = f.box(ctl::txtSpot);
        f.click(ctl::txtSpot);
        spot->end(false);
        // A digit the box would accept, so a paste by Ctrl+V would show as "0.57".
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClick(spot, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(spot->text(), QStringLiteral("0.5"));
        // The same clipboard and cursor now give "0.57", which shows that the unchanged text above
        // came from the key and not from an empty clipboard or a box that takes nothing.
        QTest::keyClick(spot, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(spot->text(), QStringLiteral("0.57"));
    }

    void dropObeysTheKeyRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");  // null: the start-up text
        QTest::addColumn<int>("dropAt");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("messages");
        const QString keep;
        QTest::newRow("rate into an empty box") << "txtSpot"
                                                << "" << 0 << "abc0.5x"
                                                << "0.5" << QStringList{};
        QTest::newRow("second point refused") << "txtSpot"
                                              << "0.5" << 3 << ".25"
                                              << "0.525" << QStringList{};
        // The x is refused and "12" lands before the start-up price 500000, giving 12500000. Had
        // the drop replaced the selected text, only "12" would be left.
        QTest::newRow("dropped at the start") << "txtPrice" << keep << 0 << "1x2"
                                              << "12500000" << QStringList{};
        // Six characters are in the box and nine are allowed, so the first three of the five
        // dropped digits fit.
        QTest::newRow("price past the limit") << "txtPrice" << keep << 6 << "12345"
                                              << "500000123" << QStringList{};
        // Unlike a price that becomes "0", the zero joins a "5" already there; "05" stands and no
        // message comes.
        QTest::newRow("zero before the price") << "txtPrice"
                                               << "5" << 0 << "0"
                                               << "05" << QStringList{};
        QTest::newRow("date into an empty box") << "txtTodaysDate"
                                                << "" << 0 << "4/24/97"
                                                << "4/24/97" << QStringList{};
        // The start-up rate has four characters of the six allowed. "12" fills it up, and the
        // rest, x included, is left out.
        QTest::newRow("deposit rate past the limit") << "txtDepositRate1" << keep << 4 << "123x45"
                                                     << "0.0512" << QStringList{};
    }

    // A drop goes in at the drop point, through the rules, as a copy.
    void dropObeysTheKeyRules()
    {
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(int, dropAt);
        QFETCH(QString, dropped);
        QFETCH(QString, expected);
        QFETCH(QStringList, messages);
        WindowFixture f;
        QVERIFY(f.isActive());
        auto* edit = f.window().findChild<QLineEdit*>(box);
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        if (!start.isNull()) edit->setText(start);
        edit->setCursorPosition(dropAt);
        // Has to be read before selectAll, which moves the cursor to the end of the text and would
        // move the drop point with it.
        const QPoint at = cursorPoint(edit);
        // The selection plays no part: the text goes in at the point.
        edit->selectAll();
        Qt::DropAction action = Qt::IgnoreAction;
        const auto boxes = f.messages().during([&] { action = drop(edit, dropped, at); });
        QCOMPARE(action, Qt::CopyAction);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(textsOf(boxes), messages);
    }

    void dropIntoABoxWithoutTheFocusIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        // The price is left out because it holds the focus in this test, and the due date because
        // it refuses drops even with the focus.
        for (const char* box :
             {"txtTodaysDate", "txtSpot", "txtForward", "txtExSpot", "txtDepositRate2", "txtDepositRate1"}) {
            QTest::newRow(box) << box;
        }
    }

    // Its focus-loss rule would never run; the focus stays in the price.
    void dropIntoABoxWithoutTheFocusIsRefused()
    {
        QFETCH(QString, box);
        WindowFixture f;
        QVERIFY(f.isActive());
        auto* edit = f.window().findChild<QLineEdit*>(box);
        QVERIFY(edit);
        f.click(ctl::txtPrice);
        const QString before = edit->text();
        // A digit is something the key rules let into these boxes, so the refusal is not about the
        // character.
        QCOMPARE(drop(edit, QStringLiteral("1"), edit->rect().center()), Qt::IgnoreAction);
        QCOMPARE(edit->text(), before);
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("txtPrice"));
    }

    void dropIntoTheDueDateIsRefused()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        QLineEdit* due = f.box(ctl::txtDueDate);
        f.click(ctl::txtDueDate);
        // Makes sure the box has the focus, so that the refusal below is not the one an unfocused
        // box gives.
        QCOMPARE(WindowFixture::focusName(), QStringLiteral("txtDueDate"));
        QCOMPARE(drop(due, QStringLiteral("1/1/99"), due->rect().center()), Qt::IgnoreAction);
        QCOMPARE(due->text(), QStringLiteral("7/24/97"));
    }

    // The context menu keeps no entry that types straight into the box.
    void contextMenuHasNoControlCharacterEntry()
    {
        WindowFixture f;
        QVERIFY(f.isActive());
        QLineEdit* spot = f.box(ctl::txtSpot);
        f.click(ctl::txtSpot);
        const QPoint at = spot->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, spot->mapToGlobal(at));
        QApplication::sendEvent(spot, &event);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Without this, a menu that had lost its entries would pass the loop below.
        QVERIFY(pasteEntry(*menu));
        // Qt's standard menu can offer its Unicode control characters as a submenu, so an entry
        // that opens a submenu fails the test and is named in the message.
        for (QAction* action : menu->actions()) QVERIFY2(!action->menu(), qPrintable(action->text()));
        menu->close();
    }
};

// Supplies main and the application object. The class with Q_OBJECT is defined in a .cpp, so its
// moc output has to be included after it.
QTEST_MAIN(PasteTest)
#include "test_paste.moc"
