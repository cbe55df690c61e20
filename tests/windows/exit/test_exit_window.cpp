// The exit window: its load steps, the Refer A Friend form, its links and its way out.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "build_config.h"
#include "support/find_child.h"
#include "support/recorders.h"
#include "web/site_address.h"
#include "windows/common/link_label.h"
#include "windows/common/qt_text.h"
#include "windows/exit/exit_window.h"
#include "windows/exit/refer_a_friend.h"
#include "windows/window_test_support.h"

using namespace qx;
using namespace qx::test;

namespace {
// The site host as text, expected inside the visit-site check box's caption.
const QString kHost = QString::fromUtf8(SiteHost());

// An exit window that the tests drive, shown and active like one the user clicked into.
struct ShownExitWindow {
    // The draw goes straight to ExitWindow, where it picks the appeal text; qFatal ends the whole
    // run, because every focus check that follows would fail anyway in a window that never became
    // active.
    explicit ShownExitWindow(double draw = 0.0) : window(draw) {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            qFatal("exit window not active");
        }
    }
    // Finds a line edit by its object name anywhere inside the window.
    QLineEdit* box(const char* name) { return child<QLineEdit>(window, name); }
    QPlainTextEdit* message() { return child<QPlainTextEdit>(window, "txtMessage"); }
    // setText changes the boxes without any focus change, so the placeholder rules that run on
    // entering and leaving a box don't touch these values.
    void fill(const QString& name, const QString& email, const QString& friendName,
              const QString& friendEmail) {
        box("txtName")->setText(name);
        box("txtEmail")->setText(email);
        box("txtFriendName")->setText(friendName);
        box("txtFriendEmail")->setText(friendEmail);
    }
    // Clicks the button with the mouse, as a user would, so the submit goes through the button's
    // own click handling.
    void submit() { QTest::mouseClick(child<QPushButton>(window, "cmdSubmit"), Qt::LeftButton); }

    ExitWindow window;
};
}  // namespace

class TestExitWindow : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with no message box expected; cleanup then requires that none appeared
    // without a recorder to catch it.
    void init() { UnexpectedMessages::expectNone(); }
    void cleanup() { QCOMPARE(UnexpectedMessages::takeUnexpected(), 0); }

    void loadSteps() {
        ShownExitWindow shown;
        ExitWindow& w = shown.window;
        QCOMPARE(w.objectName(), QStringLiteral("exitWindow"));
        // The title carries the version text taken from the build configuration.
        QCOMPARE(w.windowTitle(), QStringLiteral("QX Ririvoz Idazi Vividu v" QX_VERSION_TEXT));
        QCOMPARE(child<QLabel>(w, "titleCaption")->text(),
                 QStringLiteral("QX Ririvoz Idazi Vividu v" QX_VERSION_TEXT));
        QCOMPARE(w.size(), QSize(741, 315));
        // The window stays above other windows and is shown without taking activation;
        // ShownExitWindow activates it explicitly for that reason.
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(child<QCheckBox>(w, "visitSiteCheck")->text(),
                 QStringLiteral("Click Here To Visit %1 Now").arg(kHost));
        QVERIFY(!child<QCheckBox>(w, "visitSiteCheck")->isChecked());
        // Only the opening sentence is fixed here; the label goes on beyond it.
        QVERIFY(child<QLabel>(w, "otherProgramsText")
                    ->text()
                    .startsWith(QStringLiteral("If you have enjoyed this software you will surely be "
                                               "interested in our other Lunavesk Softwares. ")));
        QCOMPARE(child<QLabel>(w, "lblGoToHome")->text(),
                 QStringLiteral("Click Here To Visit Lunavesk Softwares"));
        QCOMPARE(child<QPushButton>(w, "cmdExit")->text(), QStringLiteral("E&xit"));
        QCOMPARE(child<QPushButton>(w, "cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
        QCOMPARE(child<QGroupBox>(w, "referFrame")->title(), QStringLiteral("Refer A Friend"));
        QCOMPARE(child<QGroupBox>(w, "downloadFrame")->title(),
                 QStringLiteral("Download Lunavesk Softwares"));
        // Exit holds the focus when the window opens.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "cmdExit"));
        // The program icon fills its picture: a light blue corner cell and the gold middle one (drawn with as
        // many pixels as the screen's scale gives it).
        const QImage icon = child<QLabel>(w, "programPicture")->pixmap().toImage();
        // The size is checked in device-independent pixels, so it holds at any screen scale.
        QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(36, 36));
        // Turns logical coordinates into device pixels: at a scale of 2, the point (14, 14) reads
        // pixel (28, 28).
        const auto at = [&icon](int x, int y) {
            return icon.pixelColor(QPointF(QPointF(x, y) * icon.devicePixelRatio()).toPoint());
        };
        // The middle cell must be opaque and gold: much red and little blue.
        const QColor middle = at(14, 14);
        QVERIFY2(middle.alpha() == 255 && middle.red() > 200 && middle.blue() < 120,
                 qPrintable(middle.name()));
        // The corner cell must be opaque and light blue: blue above 200 and greater than red.
        const QColor corner = at(5, 9);
        QVERIFY2(corner.alpha() == 255 && corner.blue() > 200 && corner.blue() > corner.red(),
                 qPrintable(corner.name()));
    }

    // The draw picks the appeal by quarters, as floor(draw × 4): 0.7499 × 4 = 2.9996 gives 2, and
    // 0.75 × 4 = 3 gives 3.
    void appealFollowsTheDraw_data() {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("appeal");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("0.2499") << 0.2499 << 0;
        QTest::newRow("0.25") << 0.25 << 1;
        QTest::newRow("0.5") << 0.5 << 2;
        QTest::newRow("0.7499") << 0.7499 << 2;
        QTest::newRow("0.75") << 0.75 << 3;
        QTest::newRow("0.99999") << 0.99999 << 3;
    }
    // The window isn't shown here; the index and the label's text are read straight from the
    // constructed window.
    void appealFollowsTheDraw() {
        QFETCH(double, draw);
        QFETCH(int, appeal);
        ExitWindow window(draw);
        QCOMPARE(window.appealIndex(), appeal);
        QCOMPARE(child<QLabel>(window, "appealText")->text(), ExitWindow::appeal(appeal));
    }

    void appealsAreFourDistinctTexts() {
        QSet<QString> texts;
        for (int i = 0; i < ExitWindow::kAppealCount; ++i) {
            QVERIFY(ExitWindow::appeal(i).contains(QStringLiteral("discussion board")));
            texts.insert(ExitWindow::appeal(i));
        }
        // Four entries in the set means no two appeals share a text.
        QCOMPARE(texts.size(), 4);
    }

    void placeholdersAtStart() {
        ShownExitWindow shown;
        QCOMPARE(shown.box("txtName")->text(), QStringLiteral("Your Name"));
        QCOMPARE(shown.box("txtEmail")->text(), QStringLiteral("Your Email Address"));
        QCOMPARE(shown.box("txtFriendName")->text(), QStringLiteral("Friend's Name"));
        QCOMPARE(shown.box("txtFriendEmail")->text(), QStringLiteral("Friend's Email Address"));
        // Screen readers keep the box's name after the user has typed over the placeholder.
        QCOMPARE(shown.box("txtFriendEmail")->accessibleName(), QStringLiteral("Friend's Email Address"));
        // The message box has no separate placeholder: it starts out holding "Your Message"
        // followed by a line break.
        QCOMPARE(shown.message()->accessibleName(), QStringLiteral("Your Message"));
        QCOMPARE(shown.message()->toPlainText(), QStringLiteral("Your Message\n"));
        // Out of sight below its frame, yet the keyboard reaches it.
        QWidget* frame = child<QWidget>(shown.window, "referFrame");
        // The box sits outside its frame's rectangle, so it can't be seen.
        QVERIFY(!frame->rect().intersects(shown.message()->geometry()));
        QVERIFY(shown.message()->isVisible());
        QVERIFY(shown.message()->focusPolicy() & Qt::TabFocus);
    }

    // Focus starts on Exit, so the first Tab goes to the check box, and nine presses come back
    // round to Exit: the order is a full cycle.
    void tabOrder() {
        ShownExitWindow shown;
        const QStringList expected{"visitSiteCheck", "txtName",        "cmdSubmit",
                                   "txtEmail",       "txtFriendEmail", "txtFriendName",
                                   "txtMessage",     "lblGoToHome",    "cmdExit"};
        QStringList order;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, expected);
    }

    void placeholderFocusRules_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("name") << "txtName"
                              << "Your Name";
        QTest::newRow("email") << "txtEmail"
                               << "Your Email Address";
        QTest::newRow("friend's name") << "txtFriendName"
                                       << "Friend's Name";
        QTest::newRow("friend's email") << "txtFriendEmail"
                                        << "Friend's Email Address";
    }
    void placeholderFocusRules() {
        QFETCH(QString, box);
        QFETCH(QString, placeholder);
        ShownExitWindow shown;
        auto* edit = shown.box(qPrintable(box));
        // Setting the focus on the Exit button is how each step below leaves the box.
        QWidget* elsewhere = child<QWidget>(shown.window, "cmdExit");

        // Entering a box that shows its placeholder empties it; leaving it empty brings the placeholder back.
        edit->setFocus(Qt::TabFocusReason);
        // Entering a box that holds just its placeholder empties it.
        QCOMPARE(edit->text(), QString());
        elsewhere->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), placeholder);

        // Blanks only: the placeholder comes back on leaving.
        edit->setFocus(Qt::MouseFocusReason);
        edit->setText(QStringLiteral("   "));
        // Back-tabbing away counts as leaving, just as tabbing away does.
        elsewhere->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(edit->text(), placeholder);

        // The placeholder with blanks around it still counts as the placeholder.
        edit->setText(QStringLiteral("  ") + placeholder + QStringLiteral(" "));
        // The spaces around it are trimmed before the comparison, so entering the box empties it.
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), QString());

        // What the user typed stays, and so does a placeholder with other characters around it.
        QTest::keyClicks(edit, "x");
        // A box holding what the user typed keeps it on leaving.
        elsewhere->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), QStringLiteral("x"));
        // A tab after the placeholder isn't trimmed away as the spaces were, so the text no longer
        // matches the placeholder and is kept on entering.
        edit->setText(placeholder + QStringLiteral("\t"));
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), placeholder + QStringLiteral("\t"));
    }

    // Focus that is lost because another window becomes active doesn't count as leaving: the box
    // stays empty, and it has the focus again when the window comes back.
    void anotherWindowTakingTheFocusLeavesTheBoxAlone() {
        ShownExitWindow shown;
        auto* edit = shown.box("txtName");
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), QString());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(edit->text(), QString());
        shown.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), QString());
    }

    void messageBoxKeepsItsLineBreak() {
        ShownExitWindow shown;
        QPlainTextEdit* message = shown.message();
        // "Your Message" + CR LF is not the bare placeholder: entering the box does not empty it.
        message->setFocus(Qt::TabFocusReason);
        QCOMPARE(message->toPlainText(), QStringLiteral("Your Message\n"));
        // Blanks only, so leaving must put the placeholder back.
        message->setPlainText(QStringLiteral("  "));
        child<QWidget>(shown.window, "cmdExit")->setFocus(Qt::TabFocusReason);
        // The restored placeholder has no line break, unlike the text the box was loaded with.
        QCOMPARE(message->toPlainText(), QStringLiteral("Your Message"));
        message->setFocus(Qt::TabFocusReason);
        // Now the box holds the bare placeholder, so entering it empties it.
        QCOMPARE(message->toPlainText(), QString());
    }

    void noBlankInEmailBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("email") << "txtEmail";
        QTest::newRow("friend's email") << "txtFriendEmail";
    }
    // Each typed space is dropped and answered with its own critical message box, parented to the
    // window; the focus stays in the box.
    void noBlankInEmailBoxes() {
        QFETCH(QString, box);
        ShownExitWindow shown;
        auto* edit = shown.box(qPrintable(box));
        edit->setFocus(Qt::TabFocusReason);
        // Records each message box the window asks for, so tests can check its text, icon, title,
        // parent and buttons.
        MessageRecorder boxes;
        QTest::keyClicks(edit, "a b@c d.e");
        QCOMPARE(edit->text(), QStringLiteral("ab@cd.e"));
        QCOMPARE(boxes.texts(),
                 (QStringList{"Email Address Cannot Contain Space", "Email Address Cannot Contain Space"}));
        QCOMPARE(boxes.requests[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.requests[0].title, QStringLiteral("QX Ririvoz Idazi Vividu"));
        QCOMPARE(boxes.requests[0].parent, &shown.window);
        QCOMPARE(QApplication::focusWidget(), edit);

        // Pasted text is not filtered.
        QApplication::clipboard()->setText(QStringLiteral(" x y"));
        // Ctrl+V inserts the clipboard text, spaces included, and shows no further message box.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("ab@cd.e x y"));
        QCOMPARE(boxes.requests.size(), 2);
        // The clipboard is cleared so later tests don't find this text on it.
        QApplication::clipboard()->clear();
    }

    // Name boxes keep their spaces and show no message box.
    void namesTakeBlanks() {
        ShownExitWindow shown;
        auto* edit = shown.box("txtFriendName");
        edit->setFocus(Qt::TabFocusReason);
        MessageRecorder boxes;
        QTest::keyClicks(edit, "Ann Lee");
        QCOMPARE(edit->text(), QStringLiteral("Ann Lee"));
        QVERIFY(boxes.requests.isEmpty());
    }

    void submitChecksInOrder_data() {
        QTest::addColumn<QStringList>(
            "boxes");  // name, email, friend's name, friend's email; empty keeps placeholder
        QTest::addColumn<QString>("message");   // empty: the box as loaded
        QTest::addColumn<QString>("expected");  // the message shown; empty: the address opens

        // An empty entry leaves that box holding its placeholder.
        const QString ph;
        // With the placeholders left in, the two email boxes hold different texts without an @, so
        // the address-format message comes first, ahead of the empty name.
        QTest::newRow("all placeholders")
            << QStringList{ph, ph, ph, ph} << QString() << "Please Enter Proper Email Address";
        QTest::newRow("same address, after trimming")
            << QStringList{"Ann", " ann@x.org ", "Bob", "ann@x.org  "} << QString()
            << "Please Enter Distinct Email Addresses";
        // "ann" twice fails both the distinct check and the @ check; the distinct check runs
        // first.
        QTest::newRow("same address beats missing @")
            << QStringList{ph, "ann", ph, "ann"} << QString() << "Please Enter Distinct Email Addresses";
        QTest::newRow("no @ in sender's") << QStringList{"Ann", "ann.x.org", "Bob", "bob@x.org"} << QString()
                                          << "Please Enter Proper Email Address";
        QTest::newRow("no @ in friend's") << QStringList{"Ann", "ann@x.org", "Bob", "bob.x.org"} << QString()
                                          << "Please Enter Proper Email Address";
        QTest::newRow("no . in sender's") << QStringList{"Ann", "ann@xorg", "Bob", "bob@x.org"} << QString()
                                          << "Please Enter Proper Email Address";
        QTest::newRow("no . in friend's") << QStringList{"Ann", "ann@x.org", "Bob", "bob@xorg"} << QString()
                                          << "Please Enter Proper Email Address";
        QTest::newRow("name still the placeholder")
            << QStringList{ph, "ann@x.org", ph, "bob@x.org"} << QString() << "Please Enter Your Name";
        // Addresses are compared with case counting, so these two are distinct and the next
        // failing check is the name.
        QTest::newRow("letter case makes addresses distinct")
            << QStringList{ph, "Ann@x.org", "Bob", "ann@x.org"} << QString() << "Please Enter Your Name";
        QTest::newRow("name only blanks")
            << QStringList{"   ", "ann@x.org", "Bob", "bob@x.org"} << QString() << "Please Enter Your Name";
        QTest::newRow("message only blanks") << QStringList{"Ann", "ann@x.org", "Bob", "bob@x.org"} << "   "
                                             << "Please Enter Your Message";
        // Trimmed, " Your Message " equals the placeholder, so it counts as no message.
        QTest::newRow("message the bare placeholder")
            << QStringList{"Ann", "ann@x.org", "Bob", "bob@x.org"} << " Your Message "
            << "Please Enter Your Message";
        QTest::newRow("friend's name still the placeholder")
            << QStringList{"Ann", "ann@x.org", ph, "bob@x.org"} << QString()
            << "Please Enter Your Friend's Name";
        QTest::newRow("all given") << QStringList{"Ann", "ann@x.org", "Bob", "bob@x.org"} << QString()
                                   << QString();
    }
    // Which failure wins is fixed by the rows: distinct addresses first, then the @ and the dot,
    // then the sender's name.
    void submitChecksInOrder() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        ShownExitWindow shown;
        const char* names[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"};
        // Only non-empty entries overwrite a box; the others keep the placeholder they were loaded
        // with.
        for (int i = 0; i < 4; ++i) {
            if (!boxes[i].isEmpty()) {
                shown.box(names[i])->setText(boxes[i]);
            }
        }
        if (!message.isEmpty()) {
            shown.message()->setPlainText(message);
        }
        // The user tabs to the button; a failed check leaves the focus there.
        QWidget* focused = child<QWidget>(shown.window, "cmdSubmit");
        // The focus is set on the button first, as if the user had tabbed there, so the check
        // below can show that a failure leaves it there.
        focused->setFocus(Qt::TabFocusReason);

        MessageRecorder recorder;
        // Catches the addresses handed to the browser, so nothing is really opened.
        UrlCatcher urls;
        shown.submit();

        if (expected.isEmpty()) {
            QVERIFY(recorder.requests.isEmpty());
            QCOMPARE(urls.opened.size(), 1);
            // The address opened is the one the window reports as built.
            QCOMPARE(urls.opened[0], QByteArray::fromStdString(shown.window.referAddress()));
            // The message box as loaded is sent as "Your Message" then CR LF: its line break goes
            // out as %0D%0A.
            QVERIFY(urls.opened[0].contains("&taf3=Your%20Message%0D%0A&"));
            // The window stays with its texts, ready for another submit.
            QVERIFY(shown.window.isVisible());
            QCOMPARE(shown.box("txtName")->text(), QStringLiteral("Ann"));
        } else {
            // A failure shows one critical message with an OK button only, opens nothing, and
            // leaves the focus on the button.
            QCOMPARE(recorder.texts(), QStringList{expected});
            QCOMPARE(recorder.requests[0].icon, QMessageBox::Critical);
            QCOMPARE(recorder.requests[0].title, QStringLiteral("QX Ririvoz Idazi Vividu"));
            QCOMPARE(recorder.requests[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(urls.opened.isEmpty());
            QCOMPARE(QApplication::focusWidget(), focused);
        }
        // The values are captured, trimmed of blanks, whether or not a check failed.
        const QString email = boxes[1].isEmpty() ? QStringLiteral("Your Email Address") : boxes[1];
        QCOMPARE(QString::fromStdU16String(shown.window.referValues().senderEmail), TrimBlanks(email));
    }

    void valueChecksOfSendReferAFriend_data() {
        // Two of these can only fail when the form's own address checks are bypassed.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name empty") << 0 << ""
                                    << "Please Enter Your Name";
        QTest::newRow("email empty") << 1 << ""
                                     << "Please Enter Your Email";
        QTest::newRow("email placeholder") << 1 << "Your Email Address"
                                           << "Please Enter Your Email";
        QTest::newRow("message empty") << 2 << ""
                                       << "Please Enter Your Message";
        QTest::newRow("friend's name empty") << 3 << ""
                                             << "Please Enter Your Friend's Name";
        QTest::newRow("friend's email empty") << 4 << ""
                                              << "Please Enter Your Friend's Email";
        QTest::newRow("friend's email placeholder") << 4 << "Friend's Email Address"
                                                    << "Please Enter Your Friend's Email";
        // Placeholders are matched with case counting, so "your name" is a real value and every
        // check passes.
        QTest::newRow("placeholder in another case is a value") << 0 << "your name"
                                                                << "";
    }
    void valueChecksOfSendReferAFriend() {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // All five values are valid to start with, so only the field the row changes can fail.
        ReferValues values{u"Ann", u"ann@x.org", u"Hi", u"Bob", u"bob@x.org"};
        std::u16string* fields[] = {&values.senderName, &values.senderEmail, &values.message,
                                    &values.friendName, &values.friendEmail};
        *fields[field] = value.toStdU16String();
        // CheckReferValues gives the message to show, or an empty string when every value passes.
        QCOMPARE(CheckReferValues(values), expected);

        MessageRecorder recorder;
        UrlCatcher urls;
        // With no parent window, SendReferAFriend shows the same message as CheckReferValues and
        // opens nothing, or opens the address and returns it; on failure it returns an empty
        // string.
        const std::string opened = SendReferAFriend(nullptr, values);
        QCOMPARE(recorder.texts(), expected.isEmpty() ? QStringList{} : QStringList{expected});
        QCOMPARE(urls.opened.size(), expected.isEmpty() ? 1 : 0);
        QCOMPARE(opened.empty(), !expected.isEmpty());
    }

    // Each row shows how the values are encoded: leading and trailing spaces are trimmed, reserved
    // characters become %XX, accents are sent as UTF-8 bytes (é is %C3%A9), and ~ _ - . are left
    // as they are.
    void referAddressCarriesEncodedValues_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QByteArray>("query");

        QTest::newRow("blanks, ampersand, hash, percent, plus, equals, line break, accent")
            << "  Ann & Bob #1 "
            << "a+b=c@x.org"
            << "50% off?\r\nYes"
            << "Zoé Ünal"
            << "z~o_e-1@x.org"
            << QByteArray(
                   "&taf1=Ann%20%26%20Bob%20%231&taf2=a%2Bb%3Dc%40x.org&taf3=50%25%20off%3F%0D%0AYes"
                   "&taf4=Zo%C3%A9%20%C3%9Cnal&taf5=z~o_e-1%40x.org");
        // A leading tab is not trimmed, unlike spaces, and goes out as %09; the empty message
        // leaves the loaded text, which is sent as "Your Message" then CR LF.
        QTest::newRow("tab stays, slash and query signs encoded")
            << "\tTab"
            << "a/b?c@x.org"
            << ""
            << "x'y\"z"
            << "q@x.org"
            << QByteArray(
                   "&taf1=%09Tab&taf2=a%2Fb%3Fc%40x.org&taf3=Your%20Message%0D%0A&taf4=x%27y%22z&taf5=q%40x."
                   "org");
    }
    void referAddressCarriesEncodedValues() {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QByteArray, query);

        ShownExitWindow shown;
        shown.fill(name, email, friendName, friendEmail);
        if (!message.isEmpty()) {
            shown.message()->setPlainText(message);
        }
        MessageRecorder recorder;
        UrlCatcher urls;
        shown.submit();
        // On failure the message texts are printed, joined by '|', to show which check refused the
        // values.
        QVERIFY2(recorder.requests.isEmpty(), qPrintable(recorder.texts().join('|')));

        // The product address comes from the build macros; for taf6 only ':' is encoded, as %3A,
        // and each '/', as %2F.
        const QByteArray product = QX_SITE_SCHEME "://" QX_SITE_HOST "/" QX_PRODUCT_PATH;
        QByteArray productEncoded = product;
        productEncoded.replace(":", "%3A").replace("/", "%2F");
        // The address is the product address, the refer-a-friend page, the five encoded fields,
        // then taf6.
        const QByteArray expected =
            product + "ssd.php?page=qxlv-refer-a-friend" + query + "&taf6=" + productEncoded;
        // What the browser receives is the address as built, byte for byte.
        QCOMPARE(urls.opened, QList<QByteArray>{expected});
        QCOMPARE(QByteArray::fromStdString(shown.window.referAddress()), expected);
    }

    // Each activation opens the home page and leaves the box unticked: two clicks and a Space key
    // give three opens, and a double click opens it only once.
    void homePageCheckBoxOpensOncePerClick() {
        ShownExitWindow shown;
        auto* check = child<QCheckBox>(shown.window, "visitSiteCheck");
        UrlCatcher urls;
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        check->setFocus(Qt::TabFocusReason);
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(!check->isChecked());
        QCOMPARE(urls.opened, QList<QByteArray>(3, PageUrl(SitePage::HomePage)));
        CheckDoubleClickOpensOnce(check, PageUrl(SitePage::HomePage));
        QVERIFY(!check->isChecked());
    }

    // A click and the Return key each open the page once, and the link shows a pointing-hand
    // cursor.
    void softwaresLinkOpensItsPage() {
        ShownExitWindow shown;
        auto* link = child<LinkLabel>(shown.window, "lblGoToHome");
        UrlCatcher urls;
        QTest::mouseClick(link, Qt::LeftButton);
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(urls.opened, QList<QByteArray>(2, PageUrl(SitePage::LunaveskSoftwares)));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        CheckDoubleClickOpensOnce(link, PageUrl(SitePage::LunaveskSoftwares));
    }

    // Leaving the window ends the program (see the controller's tests); the window asks for it.
    void leavingAsksForTheEnd_data() {
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("Exit button") << true;
        QTest::newRow("close box") << false;
    }
    // The Exit button and closing the window must each emit exitRequested exactly once.
    void leavingAsksForTheEnd() {
        QFETCH(bool, exitButton);
        ShownExitWindow shown;
        QSignalSpy exit(&shown.window, &ExitWindow::exitRequested);
        if (exitButton) {
            QTest::mouseClick(child<QPushButton>(shown.window, "cmdExit"), Qt::LeftButton);
        } else {
            shown.window.close();
        }
        QCOMPARE(exit.count(), 1);
    }

    void nothingIsCutOff() {
        // Every caption fits its fixed rectangle and every control lies within its frame (the hidden message
        // box aside), with the fonts at hand.
        for (int appeal = 0; appeal < ExitWindow::kAppealCount; ++appeal) {
            // appeal / 4.0 gives draws of 0, 0.25, 0.5 and 0.75, so each appeal text is laid out
            // once.
            ExitWindow window(appeal / 4.0);
            for (QWidget* w : window.findChildren<QWidget*>()) {
                // Skipped: the message box (deliberately placed outside its frame), the top-level
                // window, and Qt's internal children whose names begin with "qt_".
                if (w->objectName() == QLatin1String("txtMessage") || w->parentWidget() == nullptr ||
                    w->objectName().startsWith(QLatin1String("qt_"))) {
                    continue;
                }
                if (w->parentWidget()->objectName().isEmpty()) {
                    continue;  // inner parts of compound widgets
                }
                // Each checked control must lie wholly inside its parent's rectangle.
                QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(w->objectName()));
                if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                    // A wrapping label must be tall enough for its text at its current width; any
                    // other label must fit its size hint in both height and width.
                    const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                         : label->sizeHint().height();
                    QVERIFY2(needed <= label->height(), qPrintable(label->objectName()));
                    if (!label->wordWrap()) {
                        QVERIFY2(label->sizeHint().width() <= label->width(),
                                 qPrintable(label->objectName()));
                    }
                } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    // text() returns a copy, so remove('&') drops the mnemonic marker only from
                    // what is measured: "E&xit" is measured as "Exit", and 20 pixels are added for
                    // the button's frame.
                    const int textWidth = button->fontMetrics().horizontalAdvance(button->text().remove('&'));
                    QVERIFY2(textWidth + 20 <= button->width(), qPrintable(button->objectName()));
                } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                    // A group box title needs its width plus 8 pixels.
                    QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) + 8 <= frame->width(),
                             qPrintable(frame->objectName()));
                }
            }
        }
    }
};

// QTEST_MAIN creates a full application object, which these tests need to show windows.
QTEST_MAIN(TestExitWindow)
#include "test_exit_window.moc"
