// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "sheets/set_code.h"
#include "ui/sheets/sheets_dialog.h"
#include "window_fixture.h"

namespace cambrel {

using test::WindowFixture;

namespace {

// Sorted by name, so tests can compare the whole list at once. Hidden and system entries are
// included so that a leftover temporary dot file would make the comparison fail too. Folders are
// not listed.
QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The dialog of a window, opened from FILE as the instructor opens it.
class SheetsFixture {
public:
    // The window f is already up when this body runs, as members are built first. If the menu
    // entry is not found, dialog stays null. find() uses dialog without a check, so a test that
    // wants a clear failure verifies s.dialog before anything else.
    SheetsFixture()
    {
        QAction* action = f.window().findChild<QAction*>(QStringLiteral("mnuSheets"));
        if (!action) return;
        // Has to come before the lookup below, because the dialog does not exist until the entry
        // is first triggered.
        action->trigger();
        dialog = f.window().findChild<SheetsDialog*>(QStringLiteral("frmSheets"));
    }

    // Gives null when no child has both this name and this type. The default QWidget is enough for
    // clicks, focus and enabled checks; name the class to read a text or a value.
    template <class W = QWidget>
    W* find(const char* name)
    {
        return dialog->findChild<W*>(QLatin1String(name));
    }
    // Replaces the box's text by key events. The Delete is needed for an empty text: keyClicks
    // then sends no key at all, and the old text would stay. The "seed empty" row relies on this.
    void type(const char* box, const QString& text)
    {
        QLineEdit* edit = find<QLineEdit>(box);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void click(const char* button) { QTest::mouseClick(find(button), Qt::LeftButton); }
    // Only these files, into this folder.
    void choose(const QString& folder, const QStringList& boxes, int count)
    {
        // Seed and mode are left as they stand, so a test that needs a known seed types it
        // afterwards.
        type("txtFolder", folder);
        type("txtCount", QString::number(count));
        // A box is clicked only when its state differs from the wanted one, so the result does not
        // depend on the defaults. With only chkTable wanted, a checked chkQuiz is clicked off and
        // a checked chkTable is left alone.
        for (const char* name : {"chkExercises", "chkAnswers", "chkQuiz", "chkTable"}) {
            QCheckBox* box = find<QCheckBox>(name);
            if (box->isChecked() != boxes.contains(QLatin1String(name)))
                QTest::mouseClick(box, Qt::LeftButton);
        }
    }
    QString progressText() { return find<QLabel>("lblProgress")->text(); }

    WindowFixture f;
    // Owned by the window in f, as its child; never deleted here.
    SheetsDialog* dialog = nullptr;
};

}  // namespace

// Drives the dialog by key and mouse events and checks widgets, message boxes and the files in a
// temporary folder. A set is still being written when the click on Write returns, so tests look at
// the busy state first and then wait for isWriting() to turn false before they read the folder.
class SheetsDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileMenuOpensTheDialogBuiltOnFirstUse()
    {
        WindowFixture f;
        QMenu* file = f.window().findChild<QMenu*>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        QStringList names;
        for (QAction* a : file->actions()) names << a->objectName();
        QCOMPARE(names, (QStringList{"mnuSheets", "mnuExit"}));
        QCOMPARE(file->actions().first()->text(), QStringLiteral("Exercise Sheets…"));
        // Both checks must stand before the trigger: they show that opening the window alone
        // builds no dialog, neither behind the accessor nor as a child.
        QVERIFY(!f.window().sheetsDialog());
        QVERIFY(!f.window().findChild<QDialog*>(QStringLiteral("frmSheets")));
        file->actions().first()->trigger();
        SheetsDialog* dialog = f.window().sheetsDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->objectName(), QStringLiteral("frmSheets"));
        // A fresh seed; New Seed draws another.
        auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("txtSeed"));
        QVERIFY(readSeed(seed->text().toStdString()));
        // A copy, since the click below changes the box's text.
        const QString first = seed->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdNewSeed")), Qt::LeftButton);
        QVERIFY(readSeed(seed->text().toStdString()));
        QVERIFY(seed->text() != first);
        // The documents folder by default.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The documents location can be empty on a system without one; the home folder is then
        // expected. The box shows native separators, so the expected path is converted as well.
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("txtFolder"))->text(),
                 QDir::toNativeSeparators(documents.isEmpty() ? QDir::homePath() : documents));
    }

    void writingASetNamesTheFolderAndTheFiles()
    {
        SheetsFixture s;
        QVERIFY(s.dialog);
        QTemporaryDir folder;
        s.choose(folder.path(), {"chkExercises", "chkAnswers", "chkQuiz", "chkTable"}, 3);
        // A fixed seed makes the set code and the table's rows predictable.
        s.type("txtSeed", "42");
        s.click("cmdWrite");
        // No waiting before these three checks: they need the moment when the set is begun but not
        // finished.
        QVERIFY(s.dialog->isWriting());
        QVERIFY(s.find("cmdCancel")->isEnabled());
        QVERIFY(!s.find("cmdWrite")->isEnabled());
        QTRY_VERIFY(!s.dialog->isWriting());
        // Alphabetical, as listing() sorts; the message below names the same files in another
        // order, PDFs first and the table last.
        QCOMPARE(listing(folder.path()),
                 (QStringList{"answers.csv", "answers.pdf", "exercises.pdf", "quiz.xml"}));
        auto* done = s.find<QLabel>("lblDone");
        QVERIFY(done->isVisible());
        // The set's code, as the sheets show it in place of the seed.
        QCOMPARE(done->text(), "Written in " + QDir::toNativeSeparators(folder.path()) +
                                   ":\nexercises.pdf\nanswers.pdf\nquiz.xml\nanswers.csv\nSet code " +
                                   setCode(SheetSetup{3, 42, std::nullopt}) +
                                   ", on the sheets and in the quiz.");
        QVERIFY(s.find("cmdOpenFolder")->isVisible());
        QFile csv(folder.filePath("answers.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The match starts with a line break, so 42 must be the first value of a row and not the
        // tail of a longer number.
        QVERIFY(csv.readAll().contains("\r\n42,3,traders,a,"));
    }

    // Asked once for the set; No leaves everything as it was.
    void filesOfAnEarlierSetAreReplacedOnlyWhenAgreed()
    {
        SheetsFixture s;
        QTemporaryDir folder;
        QFile old(folder.filePath("quiz.xml"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old quiz");
        // Closing puts the content on disk before the dialog looks, and lets the same object be
        // opened again for reading below.
        old.close();
        QFile oldTable(folder.filePath("answers.csv"));
        QVERIFY(oldTable.open(QIODevice::WriteOnly));
        oldTable.close();
        // exercises.pdf is chosen but not yet there, so the question must name just the other two
        // files.
        s.choose(folder.path(), {"chkQuiz", "chkTable", "chkExercises"}, 2);
        const auto boxes = s.f.messages().during([&] { s.click("cmdWrite"); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, "The folder " + QDir::toNativeSeparators(folder.path()) +
                                    " already holds quiz.xml, answers.csv. Replace them?");
        QCOMPARE(boxes[0].icon, QMessageBox::Question);
        QVERIFY(!s.dialog->isWriting());
        // No exercises.pdf either: refusing the replacement also holds back files that would have
        // replaced nothing.
        QCOMPARE(listing(folder.path()), (QStringList{"answers.csv", "quiz.xml"}));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The listing cannot tell a rewritten quiz.xml from the old one, so the content is
        // compared.
        QCOMPARE(old.readAll(), QByteArray("old quiz"));
    }

    // Each row has one bad input and keeps the others valid, so one message is expected. The
    // counts 0 and 501 lie just outside the range 1 to 500.
    void eachBadChoiceGetsOneClearMessage_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        const QString fine = scratch_.path();
        QTest::newRow("count 0") << "0"
                                 << "1" << fine
                                 << "The number of exercises must be a whole number from 1 to 500.";
        QTest::newRow("count 501") << "501"
                                   << "1" << fine
                                   << "The number of exercises must be a whole number from 1 to 500.";
        QTest::newRow("seed fraction")
            << "2"
            << "1.5" << fine << "The seed must be a whole number from 0 to 18446744073709551615.";
        QTest::newRow("seed empty") << "2"
                                    << "" << fine
                                    << "The seed must be a whole number from 0 to 18446744073709551615.";
        QTest::newRow("missing folder") << "2"
                                        << "1"
                                        << "/nonexistent-cambrel/sheets"
                                        << "The folder /nonexistent-cambrel/sheets does not exist.";
        // /proc exists on Linux but takes no new files, even from root. The expected text stops
        // after the colon because the system's reason follows it.
        QTest::newRow("unwritable folder") << "2"
                                           << "1"
                                           << "/proc"
                                           << "Cannot write in the folder /proc: ";
    }

    void eachBadChoiceGetsOneClearMessage()
    {
        QFETCH(QString, count);
        QFETCH(QString, seed);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        SheetsFixture s;
        // choose() takes a number, so a valid 1 goes in first and the row's own text is typed over
        // it.
        s.choose(folder, {"chkTable"}, 1);
        s.type("txtCount", count);
        s.type("txtSeed", seed);
        const auto boxes = s.f.messages().during([&] { s.click("cmdWrite"); });
        QCOMPARE(boxes.size(), 1);
        // Compared by its start only, for the row whose message ends in the system's reason.
        QVERIFY2(boxes[0].text.startsWith(message), qPrintable(boxes[0].text));
        QCOMPARE(boxes[0].title, QStringLiteral("Cambrel"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QVERIFY(!s.dialog->isWriting());
        QVERIFY(s.find("cmdWrite")->isEnabled());
        // Holds only while nothing has been written to scratch_. Qt Test runs the slots in the
        // order of their declaration, so a test that writes there, as heardByAScreenReader does,
        // must stay below this one.
        QVERIFY(listing(scratch_.path()).isEmpty());
    }

    void cancelStopsMidWayAndLeavesNoFile()
    {
        SheetsFixture s;
        QTemporaryDir folder;
        // The largest count allowed, to leave time for Cancel to arrive while the set is being
        // written.
        s.choose(folder.path(), {"chkExercises", "chkAnswers", "chkQuiz", "chkTable"}, 500);
        s.click("cmdWrite");
        auto* progress = s.find<QProgressBar>("prgSheets");
        // Waits until some exercises are done, so that Cancel interrupts real work and not just
        // the start.
        QTRY_VERIFY(progress->value() >= 3);
        QVERIFY(s.progressText().startsWith(QLatin1String("Writing exercise ")));
        QVERIFY(s.progressText().endsWith(QLatin1String(" of 500")));
        s.click("cmdCancel");
        // Checked without waiting: the writing must have ended by the time the click returns.
        QVERIFY(!s.dialog->isWriting());
        QCOMPARE(s.progressText(), QStringLiteral("Cancelled: no file was written."));
        // Lets the event loop run on, so that work still queued after Cancel would have its chance
        // to leave a file.
        QTest::qWait(50);
        QVERIFY(listing(folder.path()).isEmpty());
        QVERIFY(s.find("cmdWrite")->isEnabled());
        QVERIFY(!s.find("lblDone")->isVisible());
    }

    // Every input named by its label, the list read with its item, and the
    // result of Write or of Cancel said.
    void heardByAScreenReader()
    {
        SheetsFixture s;
        QVERIFY(s.dialog);
        // Asks for the name through the accessibility interface, where a screen reader gets it,
        // and not from the label widget.
        const auto nameOf = [&](const char* object) {
            return QAccessible::queryAccessibleInterface(s.find(object))->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("txtCount"), QStringLiteral("Exercises (1 to 500):"));
        QCOMPARE(nameOf("txtSeed"), QStringLiteral("Seed:"));
        QCOMPARE(nameOf("txtFolder"), QStringLiteral("Folder:"));
        auto* mode = s.find<QComboBox>("cboMode");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(mode);
        QCOMPARE(list->textInterface()->text(0, -1), QStringLiteral("both, alternating"));
        const auto labels = list->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Mode:"));
        QAccessibleInterface* seed = QAccessible::queryAccessibleInterface(s.find("txtSeed"));
        // No text has length -1, so the comparison of end fails if attributes() leaves it
        // untouched. The end of the run must be the length of the seed's text.
        int start = -1;
        int end = -1;
        seed->textInterface()->attributes(0, &start, &end);
        QCOMPARE(end, static_cast<int>(s.find<QLineEdit>("txtSeed")->text().size()));

        QTemporaryDir folder;
        s.choose(folder.path(), {"chkExercises", "chkAnswers", "chkQuiz", "chkTable"}, 2);
        // Enter in the folder box writes; the focus waits on Cancel meanwhile
        // and then comes back, not to whatever was enabled first.
        s.find("txtFolder")->setFocus(Qt::TabFocusReason);
        // The key goes to the box itself; the focus was set first because its return to this box
        // is checked after the writing.
        QTest::keyClick(s.find("txtFolder"), Qt::Key_Return);
        QVERIFY(s.dialog->isWriting());
        QCOMPARE(s.dialog->focusWidget(), s.find("cmdCancel"));
        QTRY_VERIFY(!s.dialog->isWriting());
        QCOMPARE(s.dialog->focusWidget(), s.find("txtFolder"));
        // The announcement gives only the last part of the folder's path, and "file" or "files" by
        // the count, hence the second set with a single file.
        QCOMPARE(test::announcedIn(*s.dialog),
                 QStringLiteral("4 files written in %1.").arg(QDir(folder.path()).dirName()));
        s.choose(scratch_.path(), {"chkTable"}, 1);
        s.click("cmdWrite");
        QTRY_VERIFY(!s.dialog->isWriting());
        QCOMPARE(test::announcedIn(*s.dialog),
                 QStringLiteral("1 file written in %1.").arg(QDir(scratch_.path()).dirName()));
        // scratch_ already holds answers.csv from the set above. Choosing only the exercises
        // avoids the question about replacing files, which nothing here expects.
        s.choose(scratch_.path(), {"chkExercises"}, 500);
        s.click("cmdWrite");
        s.click("cmdCancel");
        QCOMPARE(test::announcedIn(*s.dialog), QStringLiteral("Cancelled: no file was written."));
    }

private:
    QTemporaryDir scratch_;  // a folder that takes any set
};

}  // namespace cambrel

// The class is named with its namespace because the macro stands outside it.
QTEST_MAIN(cambrel::SheetsDialogTest)
#include "test_sheets_dialog.moc"
