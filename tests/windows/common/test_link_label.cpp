// A link label on its own: how many times mouse sequences open its target.

#include <QSignalSpy>
#include <QTest>

#include "windows/common/link_label.h"
#include "windows/window_test_support.h"

using namespace qx;

// Shows a LinkLabel in a window and counts its activated signal with a QSignalSpy while clicks and
// double-clicks are sent in the order the row gives. Each click and each double-click must open
// the target exactly once, so a double-click, whose first press is itself a click, adds one to the
// count, not two.
class TestLinkLabel : public QObject {
    Q_OBJECT

private slots:
    void opensOncePerClick_data() {
        QTest::addColumn<QString>("sequence");  // c: click, d: double-click (its first click included)
        QTest::addColumn<int>("opened");
        QTest::newRow("click") << "c" << 1;
        QTest::newRow("double-click") << "d" << 1;
        QTest::newRow("two clicks") << "cc" << 2;
        QTest::newRow("double-click, then click") << "dc" << 2;
        QTest::newRow("two double-clicks") << "dd" << 2;
    }

    void opensOncePerClick() {
        QFETCH(QString, sequence);
        QFETCH(int, opened);
        LinkLabel label;
        label.setText(QStringLiteral("Visit us"));
        label.resize(120, 20);
        label.show();
        // Mouse events are sent only once the window is on screen, so that they reach a shown
        // label.
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy activated(&label, &LinkLabel::activated);
        for (const QChar step : sequence) {
            if (step == u'd') {
                qx::test::DoubleClick(&label);
            } else {
                QTest::mouseClick(&label, Qt::LeftButton);
            }
        }
        // The spy has recorded one entry per emission of activated.
        QCOMPARE(activated.size(), opened);
    }
};

QTEST_MAIN(TestLinkLabel)
#include "test_link_label.moc"
