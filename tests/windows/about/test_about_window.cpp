// The About window: its texts, its keys and its links, shown modally over a window of the program.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "build_config.h"
#include "resources/app_icon.h"
#include "support/find_child.h"
#include "support/recorders.h"
#include "web/site_address.h"
#include "windows/about/about_window.h"
#include "windows/common/link_label.h"
#include "windows/window_test_support.h"

using namespace qx;
using namespace qx::test;

namespace {

// Opens the About window modally over a shown window, as the program does, runs `drive` inside its modal
// loop, and returns once the window has closed. Fails the test if it has not closed within five seconds.
void withAboutOpen(const std::function<void(QDialog&)>& drive) {
    // The owner is shown first, so the About window opens over a visible window and can be checked
    // below as its parent.
    QWidget owner;
    owner.show();
    // Set only when the timer's callback gets past its checks. A modal loop that never started, or
    // a check that failed, leaves it false for the check after exec.
    bool driven = false;
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop of exec
    // below. The callback therefore finds the About window as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failing QVERIFY returns from the lambda only, so drive is skipped and the window stays
        // open until the guard closes it.
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("aboutWindow"));
        QCOMPARE(about->parentWidget(), &owner);
        // Keys and clicks sent by drive reach only an active window, so the callback waits for
        // activation first.
        QVERIFY(QTest::qWaitForWindowActive(about));
        driven = true;
        drive(*about);
    });
    // Nothing may keep it open for ever.
    QTimer guard;
    guard.setSingleShot(true);
    // Runs inside the modal loop after five seconds. Closing the window ends exec, and the elapsed
    // check below then fails the test.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            qWarning("About window still open");
            w->close();
        }
    });
    guard.start(5000);
    // Measures how long exec ran. Five seconds or more means the guard, not drive, closed the
    // window.
    QElapsedTimer clock;
    clock.start();
    auto* window = new AboutWindow(&owner);
    // Closing deletes the window, so each call leaves nothing behind.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();
    QVERIFY(driven);
    QVERIFY(clock.elapsed() < 5000);
    // No modal widget may remain once exec has returned.
    QVERIFY(!QApplication::activeModalWidget());
}

}  // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    // Checks the fixed title, size and texts, that OK is the default button, and that the picture
    // is the program icon drawn at the label's size. It also checks a white separator two pixels
    // high across the whole width.
    void texts() {
        AboutWindow about;
        // The title is joined from literals at compile time, with the version from the build's
        // macro.
        QCOMPARE(about.windowTitle(), QStringLiteral("QX Ririvoz Idazi Vividu v" QX_VERSION_TEXT));
        QCOMPARE(about.size(), QSize(455, 253));
        QCOMPARE(child<QLabel>(about, "titleCaption")->text(),
                 QStringLiteral("QX Ririvoz Idazi Vividu v" QX_VERSION_TEXT));
        QCOMPARE(child<QLabel>(about, "aboutText")->text(),
                 QStringLiteral(
                     "QX Ririvoz Idazi Vividu Software helps you get an idea about what may happen during "
                     "the different periods of your lifespan. Each letter of your name represents a "
                     "digit.By adding the digits of all the letters of your name you can get your essence "
                     "number. Different essence numbers have different characteristics. Thus this "
                     "software forebodes the possible happenings of your future."));
        QCOMPARE(child<QLabel>(about, "fullBrandText")->text(),
                 QStringLiteral(
                     "Home Business Opportunity. Start your own Internet business and make money online. "
                     "Get this software fully branded for your website."));
        QCOMPARE(child<QLabel>(about, "lblHomePage")->text(),
                 QStringLiteral("Click here to visit " QX_SITE_SCHEME "://" QX_SITE_HOST));
        QCOMPARE(child<QLabel>(about, "lblCoBrand")->text(), QStringLiteral(" Click here for more details."));
        QCOMPARE(child<QPushButton>(about, "cmdOK")->text(), QStringLiteral("OK"));
        QVERIFY(child<QPushButton>(about, "cmdOK")->isDefault());
        // The program icon fills its picture.
        auto* picture = child<QLabel>(about, "programPicture");
        QVERIFY(!picture->pixmap().isNull());
        // Images are compared rather than pixmaps, so the test compares pixel content.
        QCOMPARE(picture->pixmap().toImage(), AppIcon().pixmap(picture->size()).toImage());
        auto* line = child<QWidget>(about, "separatorLine");
        QCOMPARE(line->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(line->width(), about.width());
        QCOMPARE(line->height(), 2);
    }

    // Every label with text must lie inside the window and be tall enough for its text. For
    // wrapped labels the height comes from heightForWidth at the label's own width, since their
    // size hint does not follow the width.
    void nothingIsCutOff() {
        AboutWindow about;
        for (QLabel* label : about.findChildren<QLabel*>()) {
            // A label with no text has nothing that could be cut off.
            if (label->text().isEmpty()) {
                continue;
            }
            QVERIFY2(about.rect().contains(label->geometry()), qPrintable(label->objectName()));
            const int needed =
                label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height(), qPrintable(label->objectName()));
            if (!label->wordWrap()) {
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
            }
        }
    }

    void keysClose_data() {
        // Each of the four keys must close the window without opening any link.
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        // Space presses the button that has focus, so this row relies on OK holding focus when the
        // window opens.
        QTest::newRow("Space on OK") << int(Qt::Key_Space);
    }
    void keysClose() {
        QFETCH(int, key);
        // Records every address the window asks to open, so the test can check that none of these
        // keys opened a link.
        UrlCatcher urls;
        withAboutOpen([key](QDialog& about) {
            // OK holds the focus when the window opens.
            QCOMPARE(about.focusWidget(), child<QWidget>(about, "cmdOK"));
            // The key goes to the focus widget, as a real key press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        QVERIFY(urls.opened.isEmpty());
    }

    void okCloses() {
        // A left click on OK must close the window before the guard does.
        withAboutOpen(
            [](QDialog& about) { QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton); });
    }

    void linksOpenTheirPagesAndLeaveTheWindowOpen_data() {
        QTest::addColumn<QString>("link");
        // tabs is the number of Tab presses from OK to the link: 1 for the home page and 2 for
        // more details, matching the order checked in tabOrder.
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QByteArray>("url");
        QTest::newRow("home page") << "lblHomePage" << 1 << PageUrl(SitePage::HomePage);
        QTest::newRow("more details: full branding") << "lblCoBrand" << 2 << PageUrl(SitePage::FullyBranded);
    }
    void linksOpenTheirPagesAndLeaveTheWindowOpen() {
        QFETCH(QString, link);
        QFETCH(int, tabs);
        QFETCH(QByteArray, url);
        UrlCatcher urls;
        withAboutOpen([&](QDialog& about) {
            auto* label = child<LinkLabel>(about, qPrintable(link));
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(label, Qt::LeftButton);
            // A click must open the page and leave the About window modal and visible.
            QCOMPARE(QApplication::activeModalWidget(), &about);
            QVERIFY(about.isVisible());

            // From the keyboard: Tab from OK to the link, Enter opens it and does not press OK.
            child<QWidget>(about, "cmdOK")->setFocus(Qt::OtherFocusReason);
            // The count starts again from OK each time, because focus was just put back on it.
            for (int i = 0; i < tabs; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), label);
            QTest::keyClick(label, Qt::Key_Return);
            QCOMPARE(QApplication::activeModalWidget(), &about);
            QVERIFY(about.isVisible());
            // One click and one Enter have each opened the same address, which makes two entries.
            QCOMPARE(urls.opened, QList<QByteArray>(2, url));
            CheckDoubleClickOpensOnce(label, url);
            // The window must still be the modal one after the double-click check.
            QCOMPARE(QApplication::activeModalWidget(), &about);
            // Escape closes the window, so exec returns before the guard fires.
            QTest::keyClick(&about, Qt::Key_Escape);
        });
    }

    void tabOrder() {
        withAboutOpen([](QDialog& about) {
            QStringList order;
            // Focus starts on OK when the window opens, so three Tabs visit both links and come
            // back to OK. This shows the focus cycle holds exactly those three widgets.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                order << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(order, (QStringList{"lblHomePage", "lblCoBrand", "cmdOK"}));
            QTest::keyClick(&about, Qt::Key_Escape);
        });
    }
};

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
