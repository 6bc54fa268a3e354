// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The shared table of event sequences on the Qt window, with real input:
// mouse clicks, focus moves with the keyboard's reason, keys (held down
// where the step says so), Shift+Insert from the clipboard and an input
// method's commit.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QtTest>
#include <string>
#include <vector>

#include "qt_bridge/qt_text.h"
#include "tests/data/interaction_sequences.h"
#include "window_fixture.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

// Plays the shared event sequences on a real window and lets the shared comparison read the
// outcome. For each step run() looks up the control, act() turns the step into Qt events, and the
// messages shown meanwhile are added to messages_. The test class below makes one data row per
// shared case, gives it a new window and face, and passes the face to differences(), which uses it
// to play the case and returns a line for each mismatch. The face only refers to the fixture, so
// the fixture must outlive it.
class WindowFace {
public:
    explicit WindowFace(WindowFixture& f) : f_(f) {}

    void run(const Step& step)
    {
        // A step must name a known control, since the result of the lookup is dereferenced at
        // once.
        const Control c = *controlNamed(step.control);
        QWidget* w = f_.find(c);
        const auto shown = f_.messages().during([&] { act(step, c, w); });
        // Messages pile up over the steps of a case, in order of appearance, with their line
        // breaks turned into plain line feeds to match the table.
        for (const CaughtMessage& m : shown) messages_.push_back(withLineFeeds(m.text.toStdString()));
        // The turn of the event loop that ends a press.
        QCoreApplication::processEvents();
    }

    std::vector<std::string> messages() const { return messages_; }
    std::string focus() const { return WindowFixture::focusName().toStdString(); }
    std::string read(std::string_view name) const
    {
        // The callback supplies the one thing asked of the Qt widget directly: whether a button is
        // enabled.
        return reading(f_.controls(), name, [this](ButtonRef b) { return f_.button(b)->isEnabled(); });
    }

private:
    void act(const Step& step, Control c, QWidget* w)
    {
        // Null unless the control is a text box, so the steps that type, paste, commit or drop
        // must name one. The remaining kinds work on any widget.
        auto* edit = qobject_cast<QLineEdit*>(w);
        switch (step.kind) {
            case StepKind::Press:
                f_.click(c);
                break;
            case StepKind::Tab:
                // The reason matters: Qt's line edit selects its whole text when focus arrives by
                // Tab, which a plain setFocus() would not do.
                w->setFocus(Qt::TabFocusReason);
                break;
            case StepKind::Type:
                // Drops any selection, such as the one left by a Tab step, so that the keys add to
                // the text instead of replacing it.
                edit->end(false);
                keys(edit, step.text);
                break;
            case StepKind::TypeOver:
                edit->selectAll();
                keys(edit, step.text);
                break;
            case StepKind::PasteOver:
                QGuiApplication::clipboard()->setText(qs(step.text));
                edit->selectAll();
                // Shift+Insert makes no control character, whereas Ctrl+V makes code 22, which the
                // number boxes refuse as a key.
                QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
                break;
            case StepKind::Commit: {
                edit->end(false);
                // Committed text arrives without a key press, so a rule that looks only at keys
                // would miss it.
                QInputMethodEvent commit;
                commit.setCommitString(qs(step.text));
                QApplication::sendEvent(edit, &commit);
                break;
            }
            case StepKind::Drop:
                drop(edit, qs(step.text));
                break;
            case StepKind::Enter:
                QTest::keyClick(w, Qt::Key_Return);
                break;
            case StepKind::KeypadEnter:
                QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case StepKind::ShiftEnter:
                QTest::keyClick(w, Qt::Key_Return, Qt::ShiftModifier);
                break;
            case StepKind::HeldEnter: {
                // QTest's key clicks are single presses, so the event is built by hand with its
                // last argument marking it as auto-repeat. The release carries the same mark and
                // thus does not pass for the key being let go.
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                                 true);
                QApplication::sendEvent(w, &repeat);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                                  true);
                QApplication::sendEvent(w, &release);
                break;
            }
        }
    }

    // A drag that enters the box and drops the text past its end.
    static void drop(QLineEdit* edit, const QString& text)
    {
        QMimeData data;
        data.setText(text);
        // Two pixels inside the right edge, at half height: beyond a short text, so the drop lands
        // at its end.
        const QPoint at(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        // As in a real drag, a box that turns down the entry is not offered the drop.
        if (!enter.isAccepted()) return;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &dropped);
    }

    // Carriage return and backspace become their own keys and other characters are typed as they
    // are: "12\r" is 1, 2, Return.
    static void keys(QLineEdit* edit, std::string_view typed)
    {
        for (const char key : typed) {
            if (key == '\r') {
                QTest::keyClick(edit, Qt::Key_Return);
            } else if (key == '\b') {
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else {
                QTest::keyClick(edit, key);
            }
        }
    }

    WindowFixture& f_;
    std::vector<std::string> messages_;
};

}  // namespace

class InteractionRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theInteractionRulesOnTheWindow_data()
    {
        // The row carries just the position in the shared table, which spares the case type a Qt
        // metatype registration.
        QTest::addColumn<int>("index");
        const auto& cases = interactionCases();
        for (int i = 0; i < static_cast<int>(cases.size()); ++i)
            QTest::newRow(std::string(cases[static_cast<std::size_t>(i)].name).c_str()) << i;
    }
    void theInteractionRulesOnTheWindow()
    {
        QFETCH(int, index);
        WindowFixture f;
        QVERIFY(f.isActive());
        WindowFace face(f);
        std::string found;
        // The mismatches are joined before the check because QVERIFY2 ends the test at the first
        // failure; this way one run reports them all.
        for (const std::string& line : differences(face, interactionCases()[static_cast<std::size_t>(index)]))
            found += line + "; ";
        QVERIFY2(found.empty(), found.c_str());
    }
};

QTEST_MAIN(InteractionRulesTest)
#include "test_interaction_rules.moc"
