#include <QTest>

#include "essence/essence.h"

using namespace qx;

class TestEssence : public QObject {
    Q_OBJECT
private slots:
    void nameTransitOfAB() {
        QCOMPARE(NameTransit(u"AB", 0), 1);
        for (std::int16_t age = 1; age <= 7; ++age) {
            QCOMPARE(NameTransit(u"AB", age), 2);
        }
    }
};

QTEST_APPLESS_MAIN(TestEssence)
#include "test_essence.moc"
