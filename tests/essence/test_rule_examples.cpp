// The worked example shown beside each value of each rule.
#include <QTest>

#include "essence/rule_examples.h"
#include "essence/rules.h"

using namespace qx;

// Registers Rule as a metatype so it can serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(qx::Rule)

class TestRuleExamples : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a rule with one of its values (0 or 1 here) and the exact example text for
    // that value. Within each pair, the rows differ only in the value.
    void examplesFollowTheirRule_data() {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("example");
        QTest::newRow("cycle end: last letter holds")
            << Rule::CycleEnd << 0 << QByteArray("JOHN at age 20: letter N");
        QTest::newRow("cycle end: first letter returns")
            << Rule::CycleEnd << 1 << QByteArray("JOHN at age 20: letter J");
        QTest::newRow("age by calendar year")
            << Rule::Age << 0 << QByteArray("Born 3 July 1962, on 2 July 2026: age 64");
        QTest::newRow("age from birthday to birthday")
            << Rule::Age << 1 << QByteArray("Born 3 July 1962, on 2 July 2026: age 63");
        QTest::newRow("master numbers reduced")
            << Rule::MasterNumbers << 0 << QByteArray("A total of 11: number 2");
        QTest::newRow("master numbers kept")
            << Rule::MasterNumbers << 1 << QByteArray("A total of 11: number 11");
        // 17 and 26 both reduce to 8 by adding their digits (1 + 7, 2 + 6), so both values of this
        // rule end in the same number.
        QTest::newRow("blank middle name counts 0")
            << Rule::NoMiddleName << 0 << QByteArray("JOHN SMITH at age 30: 8 + 0 + 9 = 17, number 8");
        QTest::newRow("last name counts twice")
            << Rule::NoMiddleName << 1 << QByteArray("JOHN SMITH at age 30: 8 + 9 + 9 = 26, number 8");
        QTest::newRow("only A to Z") << Rule::Letters << 0 << QByteArray("JOS\xC3\x89 at age 8: letter S");
        QTest::newRow("marks fold to the base letter")
            << Rule::Letters << 1 << QByteArray("JOS\xC3\x89 at age 8: letter \xC3\x89");
    }
    void examplesFollowTheirRule() {
        QFETCH(Rule, rule);
        QFETCH(int, value);
        QFETCH(QByteArray, example);
        // RuleExample's string is compared as raw bytes, so UTF-8 text in the expected value must
        // match exactly.
        QCOMPARE(QByteArray::fromStdString(RuleExample(rule, value)), example);
    }
};

QTEST_APPLESS_MAIN(TestRuleExamples)
#include "test_rule_examples.moc"
