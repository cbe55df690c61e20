/*
 * Exercises the main form window through QtTest: each test builds a fresh MainWindow over
 * temporary settings and a fixed clock, drives it by keys, mouse, actions and direct calls, and
 * checks its widgets, messages and signals. Widgets are found by object name through the small
 * lookup helpers, and form state is read and written as one Inputs value of three name texts and
 * three list positions. Messages the window asks for are caught by a MessageRecorder instead of
 * being shown, and opened links by a UrlCatcher. The window is expected to validate and then emit
 * a request signal, leaving the follow-up steps to whoever listens.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "build_config.h"
#include "essence/result_text.h"
#include "support/find_child.h"
#include "windows/common/link_label.h"
#include "windows/main/main_window.h"
#include "windows/window_test_support.h"

using namespace qx;
using namespace qx::test;

namespace {

// Fixed "today" handed both to the clock and to the test settings, so any behaviour that depends
// on the current date gives the same result on every run.
const QDate kToday(2026, 6, 1);

// A snapshot of the form; the defaulted operator== compares all six fields, which lets a test
// assert in one step that nothing on the form changed.
struct Inputs {
    QString first, middle, last;
    // Zero-based combo indices, not calendar values: month 0 is January, day 0 is the 1st, year 0
    // is 1900; -1 means no entry is selected.
    int month = 0, day = 0, year = 0;  // list positions
    bool operator==(const Inputs&) const = default;
};

}  // namespace

// Every private slot is a QtTest case; init and cleanup run around each of them and around each
// row of a data-driven case, so no state carries over between tests.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Holds the settings file; it is created once for the whole test object, and init checks it
    // before each test.
    QTemporaryDir m_dir;
    // Must exist before the window is built, so that messages the window requests while it is
    // being constructed are recorded too.
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<QSettings> m_settings;
    // A guarded pointer that becomes null if the window is destroyed, so cleanup can delete it
    // without double-freeing after a test has already closed and destroyed it.
    QPointer<MainWindow> m_window;

    // Looks up a descendant of the current window by object name; every lookup helper below goes
    // through this one, so they all need m_window to be set.
    template <typename T>
    T* child(const char* name) const {
        return qx::test::child<T>(*m_window, name);
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return child<QComboBox>(name); }
    QAction* action(const char* name) const { return child<QAction>(name); }

    // Reads back the form in the same shape that enter writes, so a value passed to enter can be
    // compared with inputs() afterwards.
    Inputs inputs() const {
        return {box("txtFirstName")->text(),    box("txtMiddleName")->text(),
                box("txtLastName")->text(),     list("cboMonth")->currentIndex(),
                list("cboDay")->currentIndex(), list("cboYear")->currentIndex()};
    }

    // Fills the form directly, bypassing key events; an index of -1 clears the list's selection,
    // which is how the tests reach the "nothing selected" cases.
    void enter(const Inputs& in) {
        box("txtFirstName")->setText(in.first);
        box("txtMiddleName")->setText(in.middle);
        box("txtLastName")->setText(in.last);
        list("cboMonth")->setCurrentIndex(in.month);
        list("cboDay")->setCurrentIndex(in.day);
        list("cboYear")->setCurrentIndex(in.year);
    }

    // Turns a calendar year into its position in the year list, which starts at 1900: 1996 gives
    // 96, 2050 gives 150.
    static int yearPosition(int year) { return year - 1900; }

private slots:
    // Builds the window with the recorder already in place, shows it and waits until it is active,
    // because the focus and keyboard tests need a real active window.
    void init() {
        QVERIFY(m_dir.isValid());
        m_messages = std::make_unique<MessageRecorder>();
        m_settings = TestSettings(m_dir, kToday);
        m_window = new MainWindow(*m_settings, FixedClock(kToday));
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // Drops anything recorded during construction, so each test counts only the messages its
        // own steps cause.
        m_messages->requests.clear();
    }

    // Deletes the window before the settings it was built from, so the window never outlives that
    // object; the clipboard is emptied because several tests paste from it.
    void cleanup() {
        delete m_window.data();
        m_settings.reset();
        m_messages.reset();
        QApplication::clipboard()->clear();
    }

    // --- the form as it opens ---

    void opensWithEmptyNamesAndFirstDate() {
        // The title is the program name followed by QX_VERSION_TEXT from build_config.h, joined at
        // compile time as adjacent string literals.
        QCOMPARE(m_window->objectName(), QStringLiteral("mainWindow"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("QX Ririvoz Idazi Vividu v" QX_VERSION_TEXT));
        for (const char* name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
            QVERIFY(box(name)->text().isEmpty());
        }
        QCOMPARE(list("cboMonth")->currentText(), QStringLiteral("January"));
        QCOMPARE(list("cboDay")->currentText(), QStringLiteral("1"));
        QCOMPARE(list("cboYear")->currentText(), QStringLiteral("1900"));
        // The first name box must hold the keyboard focus as the form opens.
        QCOMPARE(m_window->focusWidget(), box("txtFirstName"));
    }

    // Checks the exact entries of each date list: 31 days, 12 month names and 151 years from 1900
    // to 2050.
    void dateLists() {
        QStringList days, years;
        for (int d = 1; d <= 31; ++d) {
            days << QString::number(d);
        }
        for (int y = 1900; y <= 2050; ++y) {
            years << QString::number(y);
        }
        const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
        // Collects every item text of a combo box in order, so each list can be compared as a
        // whole with the expected one.
        const auto entries = [](QComboBox* combo) {
            QStringList all;
            for (int i = 0; i < combo->count(); ++i) {
                all << combo->itemText(i);
            }
            return all;
        };
        QCOMPARE(entries(list("cboDay")), days);
        QCOMPARE(entries(list("cboMonth")), months);
        QCOMPARE(entries(list("cboYear")), years);
        for (const char* name : {"cboDay", "cboMonth", "cboYear"}) {
            QVERIFY2(!list(name)->isEditable(), name);  // pick only, never type
        }
    }

    // Equal minimum and maximum sizes mean the window cannot be resized; the client area is the
    // central widget, measured without the menu bar.
    void fixedSizeWithClientArea() {
        QCOMPARE(m_window->centralWidget()->size(), QSize(427, 227));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        const Qt::WindowFlags flags = m_window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Next must not be the default button, otherwise Return in a name box would press it (see
        // enterDoesNotPressNext).
        QVERIFY(!child<QPushButton>("cmdNext")->isDefault());
        // The Exit button exists but is hidden, so that way out is only reached in code in
        // everyWayOutClosesTheWindow.
        QVERIFY(!child<QPushButton>("cmdExit")->isVisible());
    }

    // Each row pairs an object name with its exact caption; leading blanks, the doubled space and
    // the single ampersand are part of the expected text.
    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("firstNameCaption") << "firstNameCaption"
                                          << " First Name";
        QTest::newRow("middleNameCaption") << "middleNameCaption"
                                           << "Middle Name";
        QTest::newRow("lastNameCaption") << "lastNameCaption"
                                         << " Last Name";
        // The banner text is built around ForumHost(), converted from its raw bytes as Latin-1.
        QTest::newRow("forumBanner")
            << "forumBanner"
            << "The Most Popular Online Lunavesk Discussion Board. Best Resource For "
               "Everything Lunavesk. Visit " +
                   QString::fromLatin1(ForumHost().data(), ForumHost().size()) + " Now";
        // Shown with one ampersand.
        QTest::newRow("lblCoBrand")
            << "lblCoBrand"
            << "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
               "site's "
               "name &  link here. See \"Help\" for details.Click Here for more info on co-branding.";
        QTest::newRow("lblFullBrand")
            << "lblFullBrand"
            << "Home Business Opportunity. Start your own Internet business and make money online. Get this "
               "software fully branded for your website. Click here for more details.";
        QTest::newRow("cmdNext") << "cmdNext"
                                 << "&Next";
        QTest::newRow("cmdExit") << "cmdExit"
                                 << "E&xit";
        QTest::newRow("fraName") << "fraName"
                                 << "Please Fill In The Below Details:";
        QTest::newRow("fraBirthDay") << "fraBirthDay"
                                     << "Date Of Birth";
        // Both frames are expected to have an empty title.
        QTest::newRow("bannerFrame") << "bannerFrame"
                                     << "";
        QTest::newRow("offerFrame") << "offerFrame"
                                    << "";
    }

    // Dispatches on the widget's type: labels compare text and must use plain text format, buttons
    // compare their text, group boxes compare their title; any other type fails the row.
    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget* widget = m_window->findChild<QWidget*>(name);
        QVERIFY(widget);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            QCOMPARE(frame->title(), text);
        } else {
            QFAIL("unexpected kind of control");
        }
    }

    // Every caption must be readable in full within what its frame and the window leave visible.
    void noCaptionIsClipped() {
        // The two promotional labels share one rectangle, so the check runs once with each of them
        // in front; ClippedCaption yields an empty string when nothing is cut off, and anything
        // else becomes the failure message.
        for (const char* front : {"lblCoBrand", "lblFullBrand"}) {
            child<QWidget>(front)->raise();
            const QString clipped = ClippedCaption(m_window->centralWidget());
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
        }
    }

    // The two promotional labels sit stacked on the same spot under the same parent, and filling
    // their background makes the front one hide the one behind it.
    void promoLabelsShareOneOpaqueRectangle() {
        auto* coBrand = child<LinkLabel>("lblCoBrand");
        auto* fullBrand = child<LinkLabel>("lblFullBrand");
        QCOMPARE(coBrand->geometry(), fullBrand->geometry());
        QCOMPARE(coBrand->parentWidget(), fullBrand->parentWidget());
        QVERIFY(coBrand->autoFillBackground());
        QVERIFY(fullBrand->autoFillBackground());
        // The banner and both promotional labels must look and act like links: underlined font and
        // a pointing-hand cursor.
        for (LinkLabel* label : {coBrand, fullBrand, child<LinkLabel>("forumBanner")}) {
            QVERIFY(label->font().underline());
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(coBrand->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(coBrand->font().bold());
    }

    // The form and its boxes share the same blue background with white text; the font size is
    // compared as a floating-point point size.
    void colours() {
        const QPalette palette = m_window->centralWidget()->palette();
        QCOMPARE(palette.color(QPalette::Window), QColor(124, 165, 231));
        QCOMPARE(palette.color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(box("txtFirstName")->palette().color(QPalette::Base), QColor(124, 165, 231));
        QCOMPARE(box("txtFirstName")->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(list("cboYear")->palette().color(QPalette::Base), QColor(124, 165, 231));
        QCOMPARE(box("txtFirstName")->font().pointSizeF(), 8.25);
    }

    // Checks the order and texts of the top-level entries: File and Help open menus, while Donate
    // and Make Money Online are plain actions on the bar itself.
    void menuBar() {
        QMenuBar* bar = m_window->menuBar();
        QStringList top;
        for (QAction* a : bar->actions()) {
            top << a->text();
        }
        QCOMPARE(top, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
        QCOMPARE(bar->actions().at(0)->menu(), child<QMenu>("menuFile"));
        QCOMPARE(bar->actions().at(1)->menu(), child<QMenu>("menuHelp"));
        QCOMPARE(bar->actions().at(2), action("actionDonate"));
        QVERIFY(!action("actionDonate")->menu());
        QCOMPARE(bar->actions().at(3), action("actionMakeMoney"));
        QVERIFY(!action("actionMakeMoney")->isEnabled());

        // Renders each entry as "text=objectName", writing separators as "-", so both the visible
        // order and the identity of each action are checked in one comparison.
        const auto entries = [](QMenu* menu) {
            QStringList all;
            for (QAction* a : menu->actions()) {
                all << (a->isSeparator() ? QStringLiteral("-") : a->text()) + "=" + a->objectName();
            }
            return all;
        };
        QCOMPARE(
            entries(child<QMenu>("menuFile")),
            (QStringList{"&Next=actionNext", "Life &Chart=actionLifeChart", "Reckoning &Rules...=actionRules",
                         "Sa&ve Person=actionSavePerson", "&People...=actionPeople", "E&xit=actionExit"}));
        // Save, People and Life Chart each have a Ctrl shortcut, which the later tests use in
        // place of opening the menu.
        QCOMPARE(action("actionSavePerson")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(action("actionPeople")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(action("actionLifeChart")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(entries(child<QMenu>("menuHelp")),
                 (QStringList{"&Online Help=actionOnline", "&Visit Us Online=actionVisit",
                              "-=actionHelpSeparator1", "&Check for Software Update=actionUpdate",
                              "-=actionHelpSeparator2", "&About Software=actionAbout"}));
    }

    // Alt and a letter reach one entry of a menu: no two entries of a menu share their underlined letter, and
    // every entry has one.
    void menuMnemonicsAreUnique_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("File") << "menuFile";
        QTest::newRow("Help") << "menuHelp";
    }
    void menuMnemonicsAreUnique() {
        QFETCH(QString, menu);
        QMap<QChar, QStringList> entries;
        // The menu's object name arrives as a QString column but the lookup takes a C string,
        // hence the Latin-1 conversion.
        for (QAction* a : child<QMenu>(menu.toLatin1().constData())->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            // Removes "&&" first, because a doubled ampersand is a literal character and not a
            // mnemonic; the first single ampersand left marks the underlined letter.
            const QString text = QString(a->text()).replace(QStringLiteral("&&"), QString());
            const qsizetype amp = text.indexOf(u'&');
            // An entry fails if it has no ampersand, or if the ampersand is its last character and
            // so underlines nothing.
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(a->text()));
            // Keys are lowercased, so "&Visit" and "&view" would count as the same letter and fail
            // the uniqueness check below.
            entries[text.at(amp + 1).toLower()] << a->text();
        }
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(QStringLiteral(", "))));
        }
    }

    // Each input control must be announced by the plain caption of its field, without the leading
    // blank some captions carry.
    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("first") << "txtFirstName"
                               << "First Name";
        QTest::newRow("middle") << "txtMiddleName"
                                << "Middle Name";
        QTest::newRow("last") << "txtLastName"
                              << "Last Name";
        QTest::newRow("month") << "cboMonth"
                               << "Month";
        QTest::newRow("day") << "cboDay"
                             << "Day";
        QTest::newRow("year") << "cboYear"
                              << "Year";
    }

    // The name a screen reader announces: the accessible name, or on platforms where a list is named by its
    // value, the caption that labels it.
    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        QWidget* widget = m_window->findChild<QWidget*>(name);
        QVERIFY(widget);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        // Starts with the interface's own name and adds the name of every label related to the
        // control, trimmed because captions such as " First Name" begin with a blank; the row
        // passes if any of them matches.
        QStringList names{iface->text(QAccessible::Name)};
        for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
            names << label->text(QAccessible::Name).trimmed();
        }
        QVERIFY2(names.contains(accessible), qPrintable(names.join(QStringLiteral(" | "))));
        // Independently of the platform, the widget's accessible name itself must be exactly the
        // expected text.
        QCOMPARE(widget->accessibleName(), accessible);
    }

    void tabOrderFollowsTheForm() {
        // The label in front of the two promotional labels is the one the keyboard reaches.
        for (const char* front : {"lblFullBrand", "lblCoBrand"}) {
            // Raising a label puts it on top of the other; the covered label must be skipped by
            // Tab, so the visit list always names the one in front.
            child<QWidget>(front)->raise();
            box("txtFirstName")->setFocus();
            QStringList visited;
            // Ten presses cover the nine stops and one more, showing that the order wraps back to
            // the first name box.
            for (int i = 0; i < 10; ++i) {
                visited << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(visited,
                     (QStringList{"txtFirstName", "txtMiddleName", "txtLastName", "cboMonth", "cboDay",
                                  "cboYear", "cmdNext", "forumBanner", front, "txtFirstName"}));
        }
    }

    // --- names ---

    void nameFilter_data() {
        // Generates one row for each name box, each way of entering text and each sample; the
        // expected text shows that only the letters a to z are raised to capitals, while é and ß
        // are left as entered.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        const QStringList boxes{"txtFirstName", "txtMiddleName", "txtLastName"};
        for (const QString& name : boxes) {
            for (const QString how : {"typed", "pasted", "Ctrl+V", "dropped"}) {
                // The row tag joins box name, method and sample kind, so a failing row names all
                // three.
                const QByteArray tag = (name + " " + how).toUtf8();
                QTest::newRow(tag + " lower") << name << how << "anna maria"
                                              << "ANNA MARIA";
                QTest::newRow(tag + " mixed") << name << how << "o'Neil-smith 2"
                                              << "O'NEIL-SMITH 2";
                QTest::newRow(tag + " accented")
                    << name << how << QString::fromUtf8("josé ß") << QString::fromUtf8("JOSé ß");
            }
        }
    }

    void nameFilter() {
        QFETCH(QString, name);
        QFETCH(QString, how);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QLineEdit* edit = m_window->findChild<QLineEdit*>(name);
        edit->setFocus();
        if (how == "typed") {
            // ASCII characters go through keyClick, which needs a Latin-1 key; any other character
            // is sent as a key event with an unknown key code carrying the character as its text.
            for (const QChar c : entered) {
                if (c.unicode() < 0x80) {
                    QTest::keyClick(edit, c.toLatin1());
                } else {
                    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
            }
        } else if (how == "pasted") {
            QApplication::clipboard()->setText(entered);
            edit->paste();
        } else if (how == "Ctrl+V") {
            QApplication::clipboard()->setText(entered);
            QTest::keySequence(edit, QKeySequence::Paste);
        } else {
            // A drop is simulated by sending enter, move and drop events in sequence at the box's
            // centre; the mime data stays on the stack until all three have been delivered.
            QMimeData mime;
            mime.setText(entered);
            const QPoint spot = edit->rect().center();
            QDragEnterEvent enter(spot, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(spot, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &move);
            QDropEvent drop(spot, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
        }
        QCOMPARE(edit->text(), shown);
    }

    // Types "smth", which shows as "SMTH", puts the caret between M and T at position 2 and pastes
    // "i"; the result "SMITH" with the caret at 3 shows that the filter capitalises pasted text
    // and keeps the caret right after what was inserted.
    void pasteInsideKeepsTheCaret() {
        QLineEdit* edit = box("txtLastName");
        edit->setFocus();
        QTest::keyClicks(edit, "smth");
        edit->setCursorPosition(2);
        QApplication::clipboard()->setText("i");
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("SMITH"));
        QCOMPARE(edit->cursorPosition(), 3);
    }

    // --- the checks before reckoning ---

    void validation_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        // Calendar values, not list positions: validation subtracts one for months and days and
        // maps years with yearPosition, so 0 becomes -1, meaning no selection.
        QTest::addColumn<int>("month");        // 1..12, 0: nothing selected
        QTest::addColumn<int>("day");          // 1..31, 0: nothing selected
        QTest::addColumn<int>("year");         // 1900..2050, 0: nothing selected
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::addColumn<QString>("focus");    // empty: stays where it was

        const QString firstName = "Please Enter Your First Name";
        const QString lastName = "Please Enter Your Last Name";
        const QString firstLetters = "Please Enter Your First Name Using The Letters A To Z";
        const QString middleLetters = "Please Enter Your Middle Name Using The Letters A To Z";
        const QString lastLetters = "Please Enter Your Last Name Using The Letters A To Z";
        const QString dayMissing = "Please Specify Your Birth Date";
        const QString monthMissing = "Please Specify Your Birth Month";
        const QString yearMissing = "Please Specify Your Birth Year";
        // The two date messages differ only by the blank before the exclamation mark, and each
        // must be matched exactly.
        const QString february = "Please Enter Correct Date Or Month!";
        const QString thirtyDays = "Please Enter Correct Date Or Month !";

        // Names; the first failing step wins.
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << 0 << 0 << 0 << firstName << "txtFirstName";
        // The order of checks the rows pin down: first name empty, last name empty, then the
        // letter check of first, middle and last name, then day, month and year selected, then
        // February, then thirty-day months.
        QTest::newRow("first empty") << ""
                                     << ""
                                     << "SMITH" << 1 << 1 << 1990 << firstName << "txtFirstName";
        QTest::newRow("first empty beats last digits")
            << ""
            << ""
            << "123" << 1 << 1 << 1990 << firstName << "txtFirstName";
        QTest::newRow("last empty") << "JOHN"
                                    << ""
                                    << "" << 1 << 1 << 1990 << lastName << "txtLastName";
        QTest::newRow("last empty beats first digits") << "123"
                                                       << ""
                                                       << "" << 1 << 1 << 1990 << lastName << "txtLastName";
        // Blanks count as filled in, so a blank-only name passes the empty check but fails the
        // letter check.
        QTest::newRow("first blanks") << "   "
                                      << ""
                                      << "SMITH" << 1 << 1 << 1990 << firstLetters << "txtFirstName";
        QTest::newRow("first digits") << "123"
                                      << ""
                                      << "SMITH" << 1 << 1 << 1990 << firstLetters << "txtFirstName";
        QTest::newRow("first punctuation") << "-'."
                                           << ""
                                           << "SMITH" << 1 << 1 << 1990 << firstLetters << "txtFirstName";
        // Letters with marks do not count as A to Z under the default rule, so a name made only of
        // them is refused.
        QTest::newRow("first accented only") << QString::fromUtf8("ÉÈ") << ""
                                             << "SMITH" << 1 << 1 << 1990 << firstLetters << "txtFirstName";
        QTest::newRow("first digits beats middle and last")
            << "1"
            << "2"
            << "3" << 1 << 1 << 1990 << firstLetters << "txtFirstName";
        QTest::newRow("middle digits") << "JOHN"
                                       << "42"
                                       << "SMITH" << 1 << 1 << 1990 << middleLetters << "txtMiddleName";
        QTest::newRow("middle digits beats last")
            << "JOHN"
            << "4"
            << "2" << 1 << 1 << 1990 << middleLetters << "txtMiddleName";
        QTest::newRow("last blanks") << "JOHN"
                                     << ""
                                     << "  " << 1 << 1 << 1990 << lastLetters << "txtLastName";
        QTest::newRow("last digits") << "JOHN"
                                     << "Q"
                                     << "007" << 1 << 1 << 1990 << lastLetters << "txtLastName";
        QTest::newRow("letters check beats empty lists")
            << "JOHN"
            << ""
            << "9" << 0 << 0 << 0 << lastLetters << "txtLastName";
        // The middle name is optional: empty or blank is accepted, and only a middle name that
        // holds text yet no letter A to Z is refused.
        QTest::newRow("middle empty") << "JOHN"
                                      << ""
                                      << "SMITH" << 1 << 1 << 1990 << ""
                                      << "";
        QTest::newRow("middle blanks") << "JOHN"
                                       << "  "
                                       << "SMITH" << 1 << 1 << 1990 << ""
                                       << "";
        // A name passes as long as it holds at least one letter from A to Z; é, blanks, hyphens,
        // apostrophes and digits around that letter do not matter.
        QTest::newRow("letters among others") << QString::fromUtf8("JOSé") << "  -A- "
                                              << "O'NEIL 2" << 1 << 1 << 1990 << ""
                                              << "";
        QTest::newRow("single letters") << "A"
                                        << ""
                                        << "Z" << 1 << 1 << 1990 << ""
                                        << "";

        // Lists.
        QTest::newRow("no day") << "JOHN"
                                << ""
                                << "SMITH" << 1 << 0 << 1990 << dayMissing << "cboDay";
        QTest::newRow("no month") << "JOHN"
                                  << ""
                                  << "SMITH" << 0 << 1 << 1990 << monthMissing << "cboMonth";
        QTest::newRow("no year") << "JOHN"
                                 << ""
                                 << "SMITH" << 1 << 1 << 0 << yearMissing << "cboYear";
        // With nothing picked at all, the day is reported first; with day set but month and year
        // empty, the month is reported.
        QTest::newRow("nothing picked") << "JOHN"
                                        << ""
                                        << "SMITH" << 0 << 0 << 0 << dayMissing << "cboDay";
        QTest::newRow("no month nor year") << "JOHN"
                                           << ""
                                           << "SMITH" << 0 << 1 << 0 << monthMissing << "cboMonth";
        QTest::newRow("1 January 1900") << "JOHN"
                                        << ""
                                        << "SMITH" << 1 << 1 << 1900 << ""
                                        << "";

        // February: Gregorian leap years only.
        QTest::newRow("29 Feb 1900") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 29 << 1900 << february << "";
        QTest::newRow("29 Feb 1999") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 29 << 1999 << february << "";
        QTest::newRow("29 Feb 2000") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 29 << 2000 << ""
                                     << "";
        QTest::newRow("29 Feb 2004") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 29 << 2004 << ""
                                     << "";
        QTest::newRow("29 Feb 2048") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 29 << 2048 << ""
                                     << "";
        QTest::newRow("28 Feb 1900") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 28 << 1900 << ""
                                     << "";
        QTest::newRow("30 Feb 2000") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 30 << 2000 << february << "";
        QTest::newRow("31 Feb 2000") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 31 << 2000 << february << "";
        QTest::newRow("31 Feb 1999") << "JOHN"
                                     << ""
                                     << "SMITH" << 2 << 31 << 1999 << february << "";

        // Thirty-day months.
        for (int month : {4, 6, 9, 11}) {
            const QByteArray m = QByteArray::number(month);
            QTest::newRow("31 of month " + m) << "JOHN"
                                              << ""
                                              << "SMITH" << month << 31 << 1990 << thirtyDays << "";
            QTest::newRow("30 of month " + m) << "JOHN"
                                              << ""
                                              << "SMITH" << month << 30 << 1990 << ""
                                              << "";
        }
        // The seven 31-day months accept the 31st.
        for (int month : {1, 3, 5, 7, 8, 10, 12}) {
            QTest::newRow("31 of month " + QByteArray::number(month)) << "JOHN"
                                                                      << ""
                                                                      << "SMITH" << month << 31 << 1990 << ""
                                                                      << "";
        }
    }

    void validation() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);

        // Converts the calendar values to list positions: month 2 and day 29 give positions 1 and
        // 28, year 2000 gives 100, and a 0 in any column gives -1, which clears that list.
        enter({first, middle, last, month - 1, day - 1, year ? yearPosition(year) : -1});
        const Inputs before = inputs();
        // The focus starts on a control that no refusal names, so that a move to the box concerned shows.
        child<QPushButton>("cmdNext")->setFocus();
        // The spy must be connected before the trigger so that a synchronous emission is counted.
        QSignalSpy next(m_window, &MainWindow::nextRequested);
        action("actionNext")->trigger();

        if (message.isEmpty()) {
            QVERIFY(m_messages->requests.isEmpty());
            QCOMPARE(next.count(), 1);
            return;
        }
        // A refusal shows exactly one information message with only an Ok button, parented to the
        // window, and the window's program name as its title.
        QCOMPARE(m_messages->requests.size(), 1);
        const MessageRequest& shown = m_messages->requests.front();
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.icon, QMessageBox::Information);
        QCOMPARE(shown.title, QStringLiteral("QX Ririvoz Idazi Vividu"));
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.parent, m_window.data());
        // When the row names no control, the focus must stay on cmdNext, where it was placed
        // above.
        QCOMPARE(m_window->focusWidget()->objectName(), focus.isEmpty() ? QStringLiteral("cmdNext") : focus);
        QCOMPARE(next.count(), 0);
        QVERIFY(m_window->isVisible());
        // A refusal never alters what the user entered.
        QVERIFY(inputs() == before);
    }

    void validateInputAnswers() {
        // ValidateInput returns false on the empty form and records the refusal message for it.
        QVERIFY(!m_window->ValidateInput());
        enter({"JOHN", "", "SMITH", 0, 0, 0});
        // With names set and every list at its first entry, it returns true and adds no new
        // message, so the count stays at one.
        QVERIFY(m_window->ValidateInput());
        QCOMPARE(m_messages->requests.size(), 1);
    }

    // --- Next and Back ---

    // What follows Next is the program's (see the controller's tests); the window hands on checked input.
    void nextHandsOnTheCheckedInput() {
        QSignalSpy next(m_window, &MainWindow::nextRequested);
        // The first click on the empty form is refused, so the two counted emissions below both
        // come from the filled form.
        QTest::mouseClick(child<QPushButton>("cmdNext"), Qt::LeftButton);  // no names: refused
        QCOMPARE(next.count(), 0);
        const Inputs entered{"JOHN", "PAUL", "SMITH", 6, 20, yearPosition(1996)};
        enter(entered);
        QTest::mouseClick(child<QPushButton>("cmdNext"), Qt::LeftButton);
        action("actionNext")->trigger();
        // The button and the menu action each emit nextRequested once.
        QCOMPARE(next.count(), 2);
        // input() turns the list positions back into calendar values: month position 6 and day
        // position 20 give July and the 21st.
        const EssenceInput input = m_window->input();
        QVERIFY(input.firstName == u"JOHN");
        QVERIFY(input.middleName == u"PAUL");
        QVERIFY(input.lastName == u"SMITH");
        // 21 July 1996: the lists' positions are the day and month less one.
        QVERIFY(input.born == (Date{1996, 7, 21}));
        // The window itself changes nothing: hiding it is the program's step.
        QVERIFY(m_window->isVisible());
        QVERIFY(inputs() == entered);
    }

    // File, Life Chart runs the same checks as Next, with the same messages, before it asks for the chart.
    void lifeChartIsAskedForAfterTheChecks() {
        QSignalSpy chart(m_window, &MainWindow::lifeChartRequested);
        QSignalSpy next(m_window, &MainWindow::nextRequested);
        // Year position 90 stands for 1990; the month and day positions 0 are January and the 1st.
        enter({"", "", "SMITH", 0, 0, 90});
        // Ctrl+L is delivered to the window and reaches the Life Chart action through its
        // shortcut.
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(m_messages->texts(), QStringList{"Please Enter Your First Name"});
        QCOMPARE(m_window->focusWidget(), box("txtFirstName"));
        enter({"JOHN", "", "SMITH", 1, 29, 90});  // 30 February
        action("actionLifeChart")->trigger();
        QCOMPARE(m_messages->texts().last(), QStringLiteral("Please Enter Correct Date Or Month!"));
        QCOMPARE(chart.count(), 0);
        // January 1st of 1990 passes every check, so the third attempt emits lifeChartRequested.
        enter({"JOHN", "", "SMITH", 0, 0, 90});
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(chart.count(), 1);
        QCOMPARE(next.count(), 0);
        // Exactly two messages in all: the missing first name and the impossible day.
        QCOMPARE(m_messages->requests.size(), 2);
        QVERIFY(m_window->isVisible());  // the form stays as it was
    }

    // File, Save Person runs the same checks as Next before it asks for the person to be kept; File, People
    // asks for the list whatever the form holds.
    void savePersonAfterTheChecksAndPeopleAlways() {
        QSignalSpy save(m_window, &MainWindow::savePersonRequested);
        QSignalSpy people(m_window, &MainWindow::peopleRequested);
        enter({"", "", "SMITH", 0, 0, 90});
        // Save is refused with the same message as Next gives for an empty first name.
        action("actionSavePerson")->trigger();
        QCOMPARE(m_messages->texts(), QStringList{"Please Enter Your First Name"});
        QCOMPARE(save.count(), 0);
        // People is asked for even though the form is still invalid at this point.
        action("actionPeople")->trigger();
        QCOMPARE(people.count(), 1);
        // Month position 6 and day position 20 give a valid day, so Save goes ahead without a new
        // message.
        enter({"JOHN", "", "SMITH", 6, 20, 90});
        action("actionSavePerson")->trigger();
        QCOMPARE(save.count(), 1);
        QCOMPARE(m_messages->requests.size(), 1);
    }

    // A person put into the form fills the boxes and the lists as the user would; a date the lists do not
    // hold changes nothing.
    void setInputFillsTheForm() {
        // setInput returns true and maps the person to list positions: February becomes 1, the
        // 28th becomes 27, 1990 becomes 90.
        QVERIFY(m_window->setInput({u"ANNA", u"MARIA", u"LEE", Date{1990, 2, 28}}));
        QVERIFY(inputs() == (Inputs{"ANNA", "MARIA", "LEE", 1, 27, yearPosition(1990)}));
        QVERIFY(m_window->input() == (EssenceInput{u"ANNA", u"MARIA", u"LEE", Date{1990, 2, 28}}));
        // A year before 1900 and a thirteenth month have no entry in the lists, so setInput
        // returns false and the form keeps the earlier person.
        QVERIFY(!m_window->setInput({u"ZED", u"", u"KIM", Date{1899, 1, 1}}));
        QVERIFY(!m_window->setInput({u"ZED", u"", u"KIM", Date{2000, 13, 1}}));
        QVERIFY(inputs() == (Inputs{"ANNA", "MARIA", "LEE", 1, 27, yearPosition(1990)}));
    }

    // File, Reckoning Rules asks for the rules window whatever the form holds: no check, no message.
    void reckoningRulesIsAskedForWithoutChecks() {
        QSignalSpy rules(m_window, &MainWindow::rulesRequested);
        action("actionRules")->trigger();
        QCOMPARE(rules.count(), 1);
        QVERIFY(m_messages->texts().isEmpty());
    }

    // Where letters with marks count, a name of such letters passes the check that it has a letter to count;
    // a name of digits still does not.
    void foldedLettersPassTheLetterCheck() {
        QSignalSpy next(m_window, &MainWindow::nextRequested);
        // All three names consist only of letters with marks; under the default rule the first
        // name is refused.
        enter({QString::fromUtf8("ÉÈ"), QString::fromUtf8("ØÆ"), QString::fromUtf8("ŁÜ"), 0, 0, 90});
        action("actionNext")->trigger();
        QCOMPARE(m_messages->texts(), QStringList{"Please Enter Your First Name Using The Letters A To Z"});
        // Under FoldMarks the same form passes, so the action now emits nextRequested.
        m_window->setLetterRule(LetterRule::FoldMarks);
        action("actionNext")->trigger();
        QCOMPARE(next.count(), 1);
        // Folding marks does not make digits count, so "42" is still refused as a last name and
        // the emission count stays at one.
        enter({QString::fromUtf8("ÉÈ"), QString(), QStringLiteral("42"), 0, 0, 90});
        action("actionNext")->trigger();
        QCOMPARE(m_messages->texts().last(),
                 QStringLiteral("Please Enter Your Last Name Using The Letters A To Z"));
        QCOMPARE(next.count(), 1);
    }

    void enterDoesNotPressNext() {
        QSignalSpy next(m_window, &MainWindow::nextRequested);
        enter({"JOHN", "", "SMITH", 0, 0, 90});
        box("txtLastName")->setFocus();
        // Both the main Return key and the keypad Enter key are tried.
        QTest::keyClick(box("txtLastName"), Qt::Key_Return);
        QTest::keyClick(box("txtLastName"), Qt::Key_Enter);
        QCOMPARE(next.count(), 0);
        QVERIFY(m_window->isVisible());
        QTest::keyClick(m_window, Qt::Key_N, Qt::AltModifier);  // its accelerator does
        // QTRY_COMPARE keeps processing events until the count matches or it times out.
        QTRY_COMPARE(next.count(), 1);
    }

    void promoLabelComesToTheFront_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("front");
        // The enum values travel through the data table as int and are cast back below.
        QTest::newRow("co-brand") << int(MainWindow::PromoLabel::CoBrand) << "lblCoBrand";
        QTest::newRow("full-brand") << int(MainWindow::PromoLabel::FullBrand) << "lblFullBrand";
    }
    void promoLabelComesToTheFront() {
        QFETCH(int, label);
        QFETCH(QString, front);
        // Records each label's geometry and text before any change, so the end of the test can
        // show that only the stacking was altered.
        QList<QRect> before;
        QStringList texts;
        for (const char* name : {"lblCoBrand", "lblFullBrand"}) {
            before << child<QLabel>(name)->geometry();
            texts << child<QLabel>(name)->text();
        }
        // Round 0 starts with the co-brand label on top, round 1 with the full-brand label, so
        // bringing a label forward is checked whether it was in front or behind.
        for (int round = 0; round < 2; ++round) {  // from either stacking
            child<QLabel>(round == 0 ? "lblCoBrand" : "lblFullBrand")->raise();
            m_window->bringPromoLabelToFront(MainWindow::PromoLabel(label));
            const QLabel* shown = child<QLabel>(qPrintable(front));
            // geometry() is in the parent's coordinates, so childAt there returns the topmost
            // child at the label's centre, which is the label in front since both share one
            // rectangle.
            const QWidget* at = shown->parentWidget()->childAt(shown->geometry().center());
            QCOMPARE(at ? at->objectName() : QString(), front);
        }
        // Only the stacking changes: place, size and text stay.
        QList<QRect> after;
        QStringList textsAfter;
        for (const char* name : {"lblCoBrand", "lblFullBrand"}) {
            after << child<QLabel>(name)->geometry();
            textsAfter << child<QLabel>(name)->text();
        }
        QCOMPARE(after, before);
        QCOMPARE(textsAfter, texts);
    }

    // --- links ---

    void labelsOpenTheirPages_data() { AddPromoLabelRows(); }

    // Rows come from AddPromoLabelRows, giving a label name and a SitePage value as an int.
    void labelsOpenTheirPages() {
        QFETCH(QString, label);
        QFETCH(int, page);
        CheckPromoLabelOpensItsPage(m_window, label, SitePage(page));
    }

    void coveredLabelLeavesTheKeyboardAlone() {
        auto* coBrand = child<LinkLabel>("lblCoBrand");
        auto* fullBrand = child<LinkLabel>("lblFullBrand");
        // With the co-brand label raised, the full-brand label is covered, and it must lose
        // keyboard focus and be reported as invisible to assistive tools.
        coBrand->raise();
        QVERIFY(fullBrand->isCovered());
        QCOMPARE(fullBrand->focusPolicy(), Qt::NoFocus);
        QCOMPARE(coBrand->focusPolicy(), Qt::StrongFocus);
        QVERIFY(QAccessible::queryAccessibleInterface(fullBrand)->state().invisible);
        // Raising the other label swaps every role, so coverage is updated whenever the stacking
        // changes.
        fullBrand->raise();
        QVERIFY(coBrand->isCovered());
        QCOMPARE(fullBrand->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(coBrand->focusPolicy(), Qt::NoFocus);
    }

    void menuEntriesOpenTheirPages_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("page");
        QTest::newRow("actionOnline") << "actionOnline" << int(SitePage::HelpWebPage);
        QTest::newRow("actionVisit") << "actionVisit" << int(SitePage::HomePage);
        QTest::newRow("actionUpdate") << "actionUpdate" << int(SitePage::DownloadWebPage);
        QTest::newRow("actionDonate") << "actionDonate" << int(SitePage::Donate);
    }

    // Each entry must open exactly one URL, the one PageUrl gives for its page, and nothing else.
    void menuEntriesOpenTheirPages() {
        QFETCH(QString, entry);
        QFETCH(int, page);
        UrlCatcher urls;
        m_window->findChild<QAction*>(entry)->trigger();
        QCOMPARE(urls.opened, QList<QByteArray>{PageUrl(SitePage(page))});
    }

    void donateByKeyboard() {
        UrlCatcher urls;
        // Alt+D reaches the Donate action directly from the menu bar because it has no menu of its
        // own.
        QTest::keyClick(m_window, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(urls.opened, QList<QByteArray>{PageUrl(SitePage::Donate)});
    }

    void makeMoneyCannotBeChosen() {
        UrlCatcher urls;
        // The entry is tried three ways: a direct trigger, its Alt+O accelerator and a mouse click
        // at its spot on the bar; none of them may open a page or close the window.
        QAction* entry = action("actionMakeMoney");
        QVERIFY(!entry->isEnabled());
        entry->trigger();
        QTest::keyClick(m_window, Qt::Key_O, Qt::AltModifier);
        QMenuBar* bar = m_window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
        QVERIFY(urls.opened.isEmpty());
        QVERIFY(m_window->isVisible());
    }

    // --- closing ---

    void everyWayOutClosesTheWindow_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("close box") << "close box";
        QTest::newRow("File, Exit") << "File, Exit";
        QTest::newRow("Exit button") << "Exit button";
    }

    // Each way out must hide the window and emit closed exactly once.
    void everyWayOutClosesTheWindow() {
        QFETCH(QString, way);
        QSignalSpy closed(m_window, &MainWindow::closed);
        if (way == "close box") {
            // close() returns true only when the close event was accepted.
            QVERIFY(m_window->close());
        } else if (way == "File, Exit") {
            action("actionExit")->trigger();
        } else {
            // The Exit button is hidden, so it is clicked in code rather than with the mouse.
            child<QPushButton>("cmdExit")->click();
        }
        QVERIFY(!m_window->isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void aboutIsAskedFor() {
        QSignalSpy about(m_window, &MainWindow::aboutRequested);
        // Alt+H opens the Help menu as a popup; the key A then goes to that popup and picks the
        // entry whose mnemonic is A, so the popup must be open at that point.
        QTest::keyClick(m_window, Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        QTRY_COMPARE(about.count(), 1);
    }

    // The update question comes first, before the lists are filled and before the window shows.
    void updateQuestionComesFirst() {
        // Throws away the window that init built, so the recorder can be replaced before a new
        // window is constructed.
        cleanup();
        // This recorder answers No to any question, and its callback runs while the question is
        // being asked.
        m_messages = std::make_unique<MessageRecorder>(QMessageBox::No);
        // Starting values that would fail the checks below, so the test passes only if the
        // callback really ran.
        int daysListed = -1;
        bool windowShown = true;
        m_messages->onRequest = [&](const MessageRequest& request) {
            QComboBox* days = request.parent ? request.parent->findChild<QComboBox*>("cboDay") : nullptr;
            daysListed = days ? days->count() : -1;
            windowShown = request.parent && request.parent->isVisible();
        };
        // The third argument puts a stored value into the new settings; with it present,
        // constructing the window leads to exactly one question.
        m_settings = TestSettings(m_dir, kToday, QStringLiteral("2026-01-01"));
        m_window = new MainWindow(*m_settings, FixedClock(kToday));
        // The window is built but never shown here, so the callback's snapshot is taken during the
        // constructor.
        QCOMPARE(m_messages->requests.size(), 1);
        // No day entries yet while the question is asked, although the list holds 31 once
        // construction is done.
        QCOMPARE(daysListed, 0);
        QVERIFY(!windowShown);
        QCOMPARE(list("cboDay")->count(), 31);
        // After the answer, the stored value is rewritten as kToday in ISO form.
        QCOMPARE(m_settings->value(QStringLiteral("Settings/Duration")).toString(),
                 QStringLiteral("2026-06-01"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
