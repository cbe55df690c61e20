// The name boxes of the main window upper-case a to z however the text arrives, and still undo and redo
// as any text box does. Each edit sequence runs on a name box with the text as the user enters it, and on a
// plain QLineEdit with the same steps and the text already upper-cased: after every step both must show the
// same text, cursor and selection, and the name box the expected text.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "windows/main/main_window.h"
#include "windows/window_test_support.h"

using namespace qx;
using namespace qx::test;

namespace {

// Runs each edit sequence through real Qt events: key presses, clipboard pastes by keys, menu and
// middle button, drag-and-drop events and input method commits. Each step string is split by
// ParseStep into a verb and its text and applied by Apply, first to the plain box with the text
// upper-cased and then to the name box. init builds a fresh MainWindow for every row from test
// settings and a fixed clock, and cleanup deletes it, clears both clipboards and fails the row if
// any unexpected message was logged.
const QDate kToday(2026, 6, 1);

// Only a to z move, each by 32 code points, e.g. 'a' (0x61) to 'A' (0x41); é, ß and all other
// characters stay as they are.
QString UpperCaseAToZ(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - 32);
        }
    }
    return out;
}

// One step, "verb" or "verb:text".
struct Step {
    QString verb;
    QString text;
};

// The step is split at its first colon, so "ctrl-v:-jones" gives verb "ctrl-v" and text "-jones",
// later colons stay in the text, and a step with no colon gets empty text.
Step ParseStep(const QString& step) {
    const qsizetype colon = step.indexOf(u':');
    if (colon < 0) {
        return {step, {}};
    }
    return {step.left(colon), step.mid(colon + 1)};
}

// ASCII characters go as ordinary key clicks; any other character has no key code, so it goes as
// an unknown key carrying the character as its text, which is what the box inserts.
void Type(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Sends the enter, move and drop events of a drag in that order, each at the same spot and with
// the same data, as a real drag over the box would.
void Drop(QLineEdit* box, const QString& text, QPoint spot) {
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent enter(spot, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(spot, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(spot, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

// Opens the box's context menu and picks its Paste entry, as a user does with the mouse.
bool PasteFromContextMenu(QLineEdit* box) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    // The menu is looked up as the application's active popup after the event; when none is open
    // the step fails.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        qWarning("no context menu");
        return false;
    }
    // The entry's text ends with its shortcut after a tab.
    const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    // When several entries end with the shortcut, the last one wins.
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(shortcut)) {
            paste = action;
        }
    }
    // A missing or disabled entry fails the step, and the menu is closed so that no popup is left
    // open for the next step.
    if (!paste || !paste->isEnabled()) {
        qWarning("no Paste entry in the context menu");
        menu->close();
        return false;
    }
    paste->trigger();
    menu->close();
    return true;
}

// Applies one step; the text of the step is upper-cased first when `upper` (for the plain box).
bool Apply(QLineEdit* box, const Step& step, bool upper) {
    // Only the step's own text is upper-cased, so the plain box shows what the name box is
    // expected to show; verbs without text are not affected.
    const QString text = upper ? UpperCaseAToZ(step.text) : step.text;
    if (step.verb == "type") {
        Type(box, text);
    } else if (step.verb == "ctrl-v") {
        // The clipboard is set within each call, so each box pastes its own text: the plain box
        // the upper-cased one, the name box the text as entered.
        QApplication::clipboard()->setText(text);
        QTest::keySequence(box, QKeySequence::Paste);
    } else if (step.verb == "shift-insert") {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (step.verb == "menu-paste") {
        QApplication::clipboard()->setText(text);
        return PasteFromContextMenu(box);
    } else if (step.verb == "middle-click") {
        // The middle button pastes from the selection clipboard, not the main one; rows using it
        // are skipped where the platform has none.
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
    } else if (step.verb == "drop-at-start") {
        // The spot is one pixel inside the left edge of the text area, so the text lands before
        // the first character: "jo" dropped on "SMITH" gives "JOSMITH".
        Drop(box, text, QPoint(box->contentsRect().left() + 1, box->height() / 2));
    } else if (step.verb == "drop-at-end") {
        // One pixel inside the right edge of the text area, so the text lands after the last
        // character.
        Drop(box, text, QPoint(box->contentsRect().right() - 1, box->height() / 2));
    } else if (step.verb == "input-method") {
        // Only a commit string is set, with no text being composed, so the whole text arrives in
        // one event.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    } else if (step.verb == "undo") {
        // Undo and both redo keys are sent as raw keys rather than as the platform's bindings, so
        // the same keys reach both boxes; what Ctrl+Y does is judged in the test itself.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    } else if (step.verb == "redo") {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (step.verb == "ctrl-y") {
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    } else if (step.verb == "select-all") {
        QTest::keySequence(box, QKeySequence::SelectAll);
    } else if (step.verb == "home") {
        QTest::keyClick(box, Qt::Key_Home);
    } else if (step.verb == "left") {
        QTest::keyClick(box, Qt::Key_Left);
    } else if (step.verb == "backspace") {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        // An unknown verb fails the step, so a misspelt step in a table shows as a failure rather
        // than doing nothing.
        qWarning("unknown step %s", qPrintable(step.verb));
        return false;
    }
    return true;
}

}  // namespace

class TestNameBox : public QObject {
    Q_OBJECT

private:
    // One directory for the whole class, holding the settings of every row.
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
    // Guarded pointer, so cleanup can delete the window even when init failed before making it.
    QPointer<MainWindow> m_window;

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        // Called before the window is built, so messages logged while it is being made are counted
        // by the check in cleanup.
        UnexpectedMessages::expectNone();
        m_settings = TestSettings(m_dir, kToday);
        m_window = new MainWindow(*m_settings, FixedClock(kToday));
        m_window->show();
        m_window->activateWindow();
        // Waits until the window is active, so that focus and key events go to its boxes.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup() {
        // The window is deleted before the settings it was built from are released.
        delete m_window.data();
        m_settings.reset();
        // Both clipboards are emptied, so text set by one row cannot be pasted in the next.
        QApplication::clipboard()->clear();
        QApplication::clipboard()->clear(QClipboard::Selection);
        QCOMPARE(UnexpectedMessages::takeUnexpected(), 0);
    }

    void editsUndoAsInAPlainBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("texts");  // the name box's text after each step

        QTest::newRow("typed, undone, redone with both keys")
            << "txtFirstName" << QStringList{"type:ann", "undo", "redo", "undo", "ctrl-y"}
            << QStringList{"ANN", "", "ANN", "", "ANN"};
        // Moving the cursor ends an undo step: "ann", then left and "x", gives "ANXN"; the first
        // undo takes back only the X and the second takes back "ANN".
        QTest::newRow("typing in two places undoes place by place")
            << "txtMiddleName" << QStringList{"type:ann", "left", "type:x", "undo", "undo", "redo", "redo"}
            << QStringList{"ANN", "ANN", "ANXN", "ANN", "", "ANN", "ANXN"};
        // Typing on at the end joins the same undo step, so one undo empties the box.
        QTest::newRow("SMITH then x") << "txtLastName" << QStringList{"type:SMITH", "type:x", "undo"}
                                      << QStringList{"SMITH", "SMITHX", ""};
        // Typing "e" after the backspace makes its own undo step, so three undos go from "ANE" to
        // "AN", then "ANN", then empty.
        QTest::newRow("deleting and typing")
            << "txtLastName" << QStringList{"type:ann", "backspace", "type:e", "undo", "undo", "undo", "redo"}
            << QStringList{"ANN", "AN", "ANE", "AN", "ANN", "", "ANN"};
        // é and ß are outside a to z, so only the other letters are upper-cased.
        QTest::newRow("accented letters stay as entered")
            << "txtFirstName" << QStringList{"type:josé ß", "undo", "redo"}
            << QStringList{QString::fromUtf8("JOSé ß"), "", QString::fromUtf8("JOSé ß")};
        // A paste ends the typing before it and starts a new undo step, so undo goes back one kind
        // of edit at a time.
        QTest::newRow("Ctrl+V after typing is a step of its own")
            << "txtLastName"
            << QStringList{"type:smith", "ctrl-v:-jones", "type:x", "undo", "undo", "undo", "redo"}
            << QStringList{"SMITH", "SMITH-JONES", "SMITH-JONESX", "SMITH-JONES", "SMITH", "", "SMITH"};
        QTest::newRow("Shift+Insert over a selection")
            << "txtFirstName" << QStringList{"type:anna", "select-all", "shift-insert:maria", "undo", "redo"}
            << QStringList{"ANNA", "ANNA", "MARIA", "ANNA", "MARIA"};
        QTest::newRow("Ctrl+V into the middle")
            << "txtLastName" << QStringList{"type:smth", "left", "left", "ctrl-v:i", "type:x", "undo", "undo"}
            << QStringList{"SMTH", "SMTH", "SMTH", "SMITH", "SMIXTH", "SMITH", "SMTH"};
        QTest::newRow("context menu Paste")
            << "txtLastName" << QStringList{"type:o", "menu-paste:'neil", "undo", "redo"}
            << QStringList{"O", "O'NEIL", "O", "O'NEIL"};
        QTest::newRow("dropped before typed text")
            << "txtFirstName" << QStringList{"type:smith", "drop-at-start:jo", "undo", "redo"}
            << QStringList{"SMITH", "JOSMITH", "SMITH", "JOSMITH"};
        QTest::newRow("dropped into an empty box, then typed")
            << "txtMiddleName" << QStringList{"drop-at-end:anna maria", "type:x", "undo", "redo"}
            << QStringList{"ANNA MARIA", "ANNA MARIAX", "", "ANNA MARIAX"};
        QTest::newRow("input method commit")
            << "txtFirstName" << QStringList{"input-method:josé", "type:x", "undo", "redo"}
            << QStringList{QString::fromUtf8("JOSé"), QString::fromUtf8("JOSéX"), "",
                           QString::fromUtf8("JOSéX")};
        // Once the box is empty, a fourth undo changes nothing, and each redo brings back one step
        // in order.
        QTest::newRow("mixed: typed, pasted, dropped, typed")
            << "txtMiddleName"
            << QStringList{"type:a", "ctrl-v:b", "home", "drop-at-start:c", "type:d", "undo", "undo", "undo",
                           "undo",   "redo",     "redo"}
            << QStringList{"A", "AB", "AB", "CAB", "CDAB", "AB", "A", "", "", "A", "AB"};
        QTest::newRow("middle-click paste")
            << "txtLastName" << QStringList{"type:o", "middle-click:neil", "undo", "redo"}
            << QStringList{"O", "ONEIL", "O", "ONEIL"};
    }

    void editsUndoAsInAPlainBox() {
        QFETCH(QString, box);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        QCOMPARE(texts.size(), steps.size());
        // The check runs on the whole sequence, so one middle-click step skips the row where the
        // platform has no selection clipboard.
        if (steps.join(u' ').contains("middle-click") && !QApplication::clipboard()->supportsSelection()) {
            QSKIP("this platform has no selection to paste with the middle button");
        }

        auto* nameBox = m_window->findChild<QLineEdit*>(box);
        QVERIFY(nameBox);
        // Focus goes to the name box; the plain box is made after this and never takes focus.
        nameBox->setFocus();
        // The plain box stands beside the name box with its size and font, so the same spot means the same
        // place in the text.
        QLineEdit plain(nameBox->parentWidget());
        plain.setGeometry(nameBox->geometry());
        plain.setFont(nameBox->font());
        plain.show();

        // Ctrl+Y redoes only where the platform's keys make it Redo (Windows, and Qt's offscreen platform).
        const bool ctrlYRedoes =
            QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QString shown;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const Step step = ParseStep(steps.at(i));
            // Where Ctrl+Y does not redo, the step must leave the text as it was: in the first row
            // the last step then expects "" rather than "ANN".
            const QString expected = step.verb == "ctrl-y" && !ctrlYRedoes ? shown : texts.at(i);
            const QByteArray where = QByteArray::number(i + 1) + ": " + steps.at(i).toUtf8();
            // The plain box goes first and the name box second; each Apply sets the clipboard
            // again, so the order does not change what either pastes.
            QVERIFY2(Apply(&plain, step, true), where);
            QVERIFY2(Apply(nameBox, step, false), where);
            QVERIFY2(nameBox->text() == plain.text(), where + ": shows \"" + nameBox->text().toUtf8() +
                                                          "\", a plain box \"" + plain.text().toUtf8() +
                                                          "\"");
            QVERIFY2(nameBox->text() == expected, where + ": shows \"" + nameBox->text().toUtf8() +
                                                      "\", expected \"" + expected.toUtf8() + "\"");
            QVERIFY2(nameBox->cursorPosition() == plain.cursorPosition(),
                     where + ": cursor at " + QByteArray::number(nameBox->cursorPosition()) +
                         ", a plain box's at " + QByteArray::number(plain.cursorPosition()));
            QVERIFY2(nameBox->selectedText() == plain.selectedText(), where + ": selection differs");
            // Equal undo and redo availability shows that the name box keeps the same undo history
            // as the plain box.
            QCOMPARE(nameBox->isUndoAvailable(), plain.isUndoAvailable());
            QCOMPARE(nameBox->isRedoAvailable(), plain.isRedoAvailable());
            // The text after this step is kept for the Ctrl+Y case of the next step.
            shown = nameBox->text();
        }
    }

    // Where letters with marks count, a small letter with marks becomes a capital however it arrives, so
    // that it counts as its base letter; elsewhere it stays as entered. ß, which has no capital of its own,
    // and characters outside the Latin blocks stay as they are.
    void lettersWithMarksBecomeCapitalsWhereTheyCount_data() {
        QTest::addColumn<bool>("foldMarks");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        const QString entered = QString::fromUtf8("josé müller-øst ß ÿ ı ĸ ș");
        // Each way of entering text gets one row per letter rule, with the same text.
        for (const QString way : {"type", "ctrl-v", "input-method", "drop-at-end"}) {
            QTest::newRow(qPrintable("A to Z only, " + way))
                << false << way << entered << QString::fromUtf8("JOSé MüLLER-øST ß ÿ ı ĸ ș");
            QTest::newRow(qPrintable("letters with marks count, " + way))
                << true << way << entered << QString::fromUtf8("JOSÉ MÜLLER-ØST ß Ÿ I ĸ ș");
        }
    }
    void lettersWithMarksBecomeCapitalsWhereTheyCount() {
        QFETCH(bool, foldMarks);
        QFETCH(QString, way);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        // The rule is set before any text is entered.
        m_window->setLetterRule(foldMarks ? LetterRule::FoldMarks : LetterRule::AToZ);
        auto* box = m_window->findChild<QLineEdit*>(QStringLiteral("txtLastName"));
        QVERIFY(box);
        box->setFocus();
        // Builds the step from the way and the text, e.g. "type:josé …"; under type the characters
        // outside ASCII go as unknown keys carrying their text.
        QVERIFY(Apply(box, ParseStep(way + ":" + entered), false));
        QCOMPARE(box->text(), shown);
        // Text put in by code passes the same way.
        box->setText(entered);
        QCOMPARE(box->text(), shown);
    }
};

QTEST_MAIN(TestNameBox)
#include "test_name_box.moc"
