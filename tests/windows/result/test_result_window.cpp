/*
 * Qt Test suite that drives a ResultWindow with simulated keys and mouse events and checks its
 * layout, text, focus order, clipboard handling, links and leave signals. Before each test, init
 * builds a fresh window showing result 8 and waits until it is active. After each test, cleanup
 * deletes the window, drops the message recorder and empties the clipboard, so no test sees
 * another's copy. m_window is a QPointer, so tests that let the window delete itself can watch it
 * turn null, and cleanup's delete is then a no-op. The clipboard tests share showResult,
 * copyFromTheBox and moveOver to copy from the text box and then replay events.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "build_config.h"
#include "essence/result_text.h"
#include "windows/common/link_label.h"
#include "windows/result/result_window.h"
#include "windows/window_test_support.h"

using namespace qx;
using namespace qx::test;

namespace {

// Converts the result text to a QString and turns each CR LF into a single LF, because toPlainText
// joins the box's blocks with LF; the expected text then compares equal to what the box shows.
QString ShownResultText(EssenceNumber number) {
    return QString::fromStdString(ResultText(number)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

class TestResultWindow : public QObject {
    Q_OBJECT

private:
    // Recreated in init and reset in cleanup, so each test starts with its own recorder.
    std::unique_ptr<MessageRecorder> m_messages;
    // Becomes null on its own once the window is deleted; the dismiss and close tests wait on
    // exactly that.
    QPointer<ResultWindow> m_window;

    QPlainTextEdit* box() const { return m_window->findChild<QPlainTextEdit*>("txtDisplay"); }
    QString clipboardText() const { return QApplication::clipboard()->text(); }

    // A shown result window holding the text for `number`.
    ResultWindow* showResult(EssenceNumber number) {
        // The window has no parent, so the caller owns it: init keeps it in m_window for cleanup
        // to delete, and composedText wraps it in a unique_ptr.
        auto* window = new ResultWindow;
        window->show();
        window->ComposeResultText(number);
        return window;
    }

    // Selects the whole result and copies it the way a user does, from the keyboard.
    QString copyFromTheBox() {
        QPlainTextEdit* text = box();
        text->setFocus();
        QTest::keySequence(text, QKeySequence::SelectAll);
        QTest::keySequence(text, QKeySequence::Copy);
        // selectedText marks line breaks with U+2029; mapping them to LF lets the copy compare
        // equal to toPlainText.
        return text->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    // The mouse passing over a widget, as the window system reports it.
    static void moveOver(QWidget* widget, QPoint spot) {
        // A move with no button held, carrying both the widget-local spot and its screen position.
        QMouseEvent move(QEvent::MouseMove, spot, widget->mapToGlobal(spot), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

private slots:
    void init() {
        m_messages = std::make_unique<MessageRecorder>();
        // Starts every test from an empty clipboard, so any text found later was put there by the
        // test itself.
        QApplication::clipboard()->clear();
        m_window = showResult(8);
        m_window->activateWindow();
        // The focus test relies on the window being active, so that cmdBack already holds the
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup() {
        // If dismiss or close already deleted the window, data() is null and the delete does
        // nothing.
        delete m_window.data();
        m_messages.reset();
        QApplication::clipboard()->clear();
    }

    // --- the window ---

    void looksAsDesigned() {
        QCOMPARE(m_window->objectName(), QStringLiteral("resultWindow"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("QX Ririvoz Idazi Vividu v" QX_VERSION_TEXT));
        QCOMPARE(m_window->size(), QSize(425, 348));
        // Equal minimum and maximum sizes keep the window from being resized; the next line checks
        // that there are no minimize or maximize buttons either.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(124, 165, 231));
        QCOMPARE(box()->palette().color(QPalette::Base), QColor(124, 165, 231));
        QCOMPARE(box()->palette().color(QPalette::Text), QColor(Qt::white));

        auto* print = m_window->findChild<QPushButton*>("cmdprint");
        QCOMPARE(print->text(), QStringLiteral("&Print"));
        // The Print button exists but stays hidden.
        QVERIFY(!print->isVisible());
        QCOMPARE(m_window->findChild<QPushButton*>("cmdBack")->text(), QStringLiteral("&Back"));
        QCOMPARE(m_window->findChild<QPushButton*>("cmdBack")->geometry(), QRect(350, 252, 73, 25));
        // The life chart's button stands left of Back, in the row of buttons.
        auto* chart = m_window->findChild<QPushButton*>("cmdLifeChart");
        QCOMPARE(chart->text(), QStringLiteral("&Life Chart"));
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->geometry(), QRect(272, 252, 73, 25));

        // The banner embeds the forum host, built from ForumHost's data and size as Latin-1.
        QCOMPARE(
            m_window->findChild<QLabel*>("forumBanner")->text(),
            QStringLiteral("The Most Popular Online Lunavesk Discussion Board. Best Resource For Everything "
                           "Lunavesk. Visit ") +
                QString::fromLatin1(ForumHost().data(), ForumHost().size()) + QStringLiteral(" Now"));
        QCOMPARE(m_window->findChild<QLabel*>("lblCoBrand")->text(),
                 QStringLiteral(
                     "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                     "Put your site's name &  link here. See \"Help\" for details.Click Here for more "
                     "info on co-branding."));
        QCOMPARE(
            m_window->findChild<QLabel*>("lblFullBrand")->text(),
            QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                           "online. Get this software fully branded for your website. Click here for more "
                           "details."));

        QVERIFY(box()->isReadOnly());
        QCOMPARE(box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Screen readers announce the read-only box as "Result".
        QCOMPARE(QAccessible::queryAccessibleInterface(box())->text(QAccessible::Name),
                 QStringLiteral("Result"));
    }

    void noCaptionIsClipped() {
        for (const char* front : {"lblCoBrand", "lblFullBrand"}) {
            // Raises each promotional label to the front in turn; ClippedCaption returns an empty
            // string when no caption is cut off, and otherwise its text is printed as the failure
            // message.
            m_window->findChild<QWidget*>(front)->raise();
            const QString clipped = ClippedCaption(m_window);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
        }
    }

    void focusStartsOnBackAndTabsThroughTheWindow() {
        QCOMPARE(QApplication::focusWidget(), m_window->findChild<QWidget*>("cmdBack"));
        QStringList visited;
        // Records the focus before each of six Tab presses: five different controls, then cmdBack
        // again, which shows the tab cycle closes back on itself.
        for (int i = 0; i < 6; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The life chart's button comes after the window's own controls.
        QCOMPARE(visited, (QStringList{"cmdBack", "forumBanner", "txtDisplay", "lblFullBrand", "cmdLifeChart",
                                       "cmdBack"}));
    }

    // --- the text ---

    void composedText_data() {
        QTest::addColumn<int>("number");
        // One row for each result from 0 to 9, named by its number.
        for (int n = 0; n <= 9; ++n) {
            QTest::newRow(QByteArray::number(n)) << n;
        }
    }

    void composedText() {
        QFETCH(int, number);
        // A second window per row, deleted when the row ends, separate from m_window.
        std::unique_ptr<ResultWindow> window(showResult(EssenceNumber(number)));
        QPlainTextEdit* text = window->findChild<QPlainTextEdit*>("txtDisplay");

        QCOMPARE(text->toPlainText(), ShownResultText(EssenceNumber(number)));
        // Each CR LF of the text is one line break on the screen, no more, no less.
        const QString source = QString::fromStdString(ResultText(EssenceNumber(number)));
        // Each CR LF starts a new block, so a text with two CR LFs shows as three blocks.
        QCOMPARE(text->blockCount(), source.count(QStringLiteral("\r\n")) + 1);
        // The pattern finds a CR not followed by LF, or an LF not preceded by CR; neither may
        // occur, so every break in the source is CR LF.
        QVERIFY(!source.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
        QCOMPARE(text->document()->firstBlock().text(),
                 QStringLiteral("Your Ririvoz Idazi Vividu is: ") + QString::number(number));
        // The heading line, then an empty line, then the explanation text.
        QCOMPARE(text->document()->firstBlock().next().text(), QString());
        QCOMPARE(text->document()->firstBlock().next().next().text(),
                 QString::fromLatin1(kResultExplanation));

        // After composing, the cursor sits at the very start with nothing selected, and the view
        // is scrolled to the top.
        QCOMPARE(text->textCursor().position(), 0);
        QVERIFY(!text->textCursor().hasSelection());
        QCOMPARE(text->verticalScrollBar()->value(), 0);
    }

    void textCannotBeChangedButCanBeSelected() {
        const QString before = box()->toPlainText();
        box()->setFocus();
        // Typing, Delete, Backspace and Paste all leave the text unchanged, because the box is
        // read-only.
        QTest::keyClicks(box(), "abc");
        QTest::keyClick(box(), Qt::Key_Delete);
        QTest::keyClick(box(), Qt::Key_Backspace);
        QApplication::clipboard()->setText("pasted");
        QTest::keySequence(box(), QKeySequence::Paste);
        QCOMPARE(box()->toPlainText(), before);

        // From position 0, Shift+End selects the first line: the heading for result 8, which init
        // composed.
        QTest::keyClick(box(), Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(box()->textCursor().selectedText(), QStringLiteral("Your Ririvoz Idazi Vividu is: 8"));
    }

    // --- the clipboard guard ---

    void guardTakesBackWhatCameFromTheBox_data() {
        QTest::addColumn<QString>("event");
        QTest::newRow("mouse moved") << "move";
        QTest::newRow("button pressed") << "press";
        QTest::newRow("button released") << "release";
        QTest::newRow("click") << "click";
        QTest::newRow("double click") << "double click";
        QTest::newRow("text changed") << "text changed";
    }

    void guardTakesBackWhatCameFromTheBox() {
        QFETCH(QString, event);
        // Replays the row's event at the centre of the box's viewport; the "text changed" row
        // instead recomposes the window with result 1.
        const auto happen = [&] {
            QWidget* area = box()->viewport();
            const QPoint spot = area->rect().center();
            if (event == "move") {
                moveOver(area, spot);
            } else if (event == "press") {
                QTest::mousePress(area, Qt::LeftButton, {}, spot);
            } else if (event == "release") {
                QTest::mouseRelease(area, Qt::LeftButton, {}, spot);
            } else if (event == "click") {
                QTest::mouseClick(area, Qt::LeftButton, {}, spot);
            } else if (event == "double click") {
                QTest::mouseDClick(area, Qt::LeftButton, {}, spot);
            } else {
                m_window->ComposeResultText(1);
            }
        };

        // Something copied elsewhere stays, even a word that the result holds too.
        QApplication::clipboard()->setText(QStringLiteral("Your"));
        // Before anything is copied from the box, the event alone leaves the other text on the
        // clipboard.
        happen();
        QCOMPARE(clipboardText(), QStringLiteral("Your"));

        // The keyboard copy puts the box's whole text on the clipboard.
        const QString copied = copyFromTheBox();
        QCOMPARE(copied, box()->toPlainText());
        QCOMPARE(clipboardText(), copied);
        // Where there is an X11 selection, selecting already put the text there.
        QClipboard* clipboard = QApplication::clipboard();
        if (clipboard->supportsSelection()) {
            QCOMPARE(clipboard->text(QClipboard::Selection), copied);
        }
        // Once the box's own text is on the clipboard, the same event empties it, and on X11 it
        // empties the selection as well.
        happen();
        QCOMPARE(clipboardText(), QString());
        if (clipboard->supportsSelection()) {
            QCOMPARE(clipboard->text(QClipboard::Selection), QString());
        }
    }

    void showingAResultTakesBackACopyOfAnEarlierOne() {
        // Copies result 8, then replaces the window; showing result 3 must clear that copy.
        QVERIFY(!copyFromTheBox().isEmpty());
        delete m_window.data();
        m_window = showResult(3);
        QCOMPARE(clipboardText(), QString());
    }

    void sameTextCopiedElsewhereStays() {
        QLineEdit elsewhere;
        // The line edit copies text identical to the box's; the test expects it to survive a move
        // and a click over the box, so the guard is not matching on text alone.
        elsewhere.setText(copyFromTheBox());
        elsewhere.selectAll();
        elsewhere.copy();
        const QString copied = clipboardText();
        QVERIFY(!copied.isEmpty());
        moveOver(box()->viewport(), box()->viewport()->rect().center());
        QTest::mouseClick(box()->viewport(), Qt::LeftButton);
        QCOMPARE(clipboardText(), copied);
    }

    // --- links ---

    void labelsOpenTheirPages_data() { AddPromoLabelRows(); }

    void labelsOpenTheirPages() {
        QFETCH(QString, label);
        QFETCH(int, page);
        // Each row from AddPromoLabelRows names a label and a page index, which SitePage turns
        // into the page the label must open.
        CheckPromoLabelOpensItsPage(m_window, label, SitePage(page));
    }

    // --- leaving ---

    // Where Back and a close lead is the program's (see the controller's tests); the window tells.
    void backIsAskedFor() {
        // Alt+B and a mouse click each count as one request; the window neither emits closed nor
        // hides, leaving that to whoever listens.
        QSignalSpy back(m_window, &ResultWindow::backRequested);
        QSignalSpy closed(m_window, &ResultWindow::closed);
        QTest::keyClick(m_window, Qt::Key_B, Qt::AltModifier);
        QTest::mouseClick(m_window->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
        QTRY_COMPARE(back.count(), 2);  // the accelerator clicks after a short press
        QCOMPARE(closed.count(), 0);
        QVERIFY(m_window->isVisible());
    }

    void lifeChartIsAskedFor() {
        QSignalSpy chart(m_window, &ResultWindow::lifeChartRequested);
        // The Life Chart button answers both its Alt+L accelerator and a click, and the window
        // stays shown.
        QTest::keyClick(m_window, Qt::Key_L, Qt::AltModifier);
        QTest::mouseClick(m_window->findChild<QPushButton*>("cmdLifeChart"), Qt::LeftButton);
        QTRY_COMPARE(chart.count(), 2);
        QVERIFY(m_window->isVisible());
    }

    void dismissClosesWithoutTelling() {
        QSignalSpy closed(m_window, &ResultWindow::closed);
        // Hides the window at once without emitting closed; it is deleted only once control is
        // back in the event loop.
        m_window->dismiss();
        QVERIFY(!m_window->isVisible());
        QTRY_VERIFY(!m_window);  // deleted once back in the event loop
        QCOMPARE(closed.count(), 0);
    }

    void closeBoxTellsAndDeletes() {
        QSignalSpy closed(m_window, &ResultWindow::closed);
        // close reports the event accepted, emits closed exactly once, and the window then deletes
        // itself, which the QPointer shows.
        QVERIFY(m_window->close());
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!m_window);
    }
};

// Generates main, which creates the QApplication and runs each private slot with init and cleanup
// around it; the moc include is needed because this Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestResultWindow)
#include "test_result_window.moc"
