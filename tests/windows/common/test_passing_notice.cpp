// The notice that says what was just done over the bottom of a window: seen at once, read by screen readers,
// gone by itself, and never in the way of the window's size or of what lies under it.

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <chrono>

#include "windows/common/passing_notice.h"

using namespace qx;
using namespace std::chrono_literals;

class TestPassingNotice : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_window;

private slots:
    void init() {
        m_window = std::make_unique<QWidget>();
        m_window->setFixedSize(427, 227);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void saysOverTheBottomAndGoesByItself_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a line") << "Saved JOHN PAUL SMITH to your people.";
        QTest::newRow("wider than the window")
            << "Saved " + QString(60, u'W') + u' ' + QString(60, u'W') + " to your people.";
    }

    void saysOverTheBottomAndGoesByItself() {
        QFETCH(QString, text);
        auto* notice = new PassingNotice(m_window.get());
        QVERIFY(!notice->isVisible());
        notice->say(text, 300ms);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), text);
        const QRect at = notice->geometry();
        QVERIFY2(m_window->rect().contains(at),
                 qPrintable(
                     QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
        QVERIFY(m_window->height() - 1 - at.bottom() <= 8);                    // over the bottom
        QVERIFY(qAbs(at.center().x() - m_window->rect().center().x()) <= 1);   // centred
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));  // the whole text shows
        QCOMPARE(m_window->size(), QSize(427, 227));
        QCOMPARE(m_window->childAt(at.center()), notice);  // above the window's other children

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), text);
        QVERIFY(!iface->state().invisible);

        QTRY_VERIFY(!notice->isVisible());
    }

    // A second notice replaces the first and is shown for as long again.
    void aSecondNoticeReplacesTheFirst() {
        auto* notice = new PassingNotice(m_window.get());
        notice->say(QStringLiteral("one"), 1000ms);
        QTest::qWait(700);
        notice->say(QStringLiteral("two"), 1000ms);
        QTest::qWait(700);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("two"));
        QCOMPARE(notice->accessibleName(), QStringLiteral("two"));
        QTRY_VERIFY(!notice->isVisible());
    }

    // A click puts it away and reaches nothing under it.
    void aClickPutsItAway() {
        auto* under = new QPushButton(QStringLiteral("under"), m_window.get());
        under->setGeometry(0, 0, m_window->width(), m_window->height());
        under->show();
        QSignalSpy clicked(under, &QPushButton::clicked);
        auto* notice = new PassingNotice(m_window.get());
        notice->say(QStringLiteral("Saved JOHN SMITH to your people."));
        QTest::mouseClick(notice, Qt::LeftButton);
        QVERIFY(!notice->isVisible());
        QCOMPARE(clicked.count(), 0);
    }
};

QTEST_MAIN(TestPassingNotice)
#include "test_passing_notice.moc"
