#pragma once
// What the tests of the rules share: rules and dates in data tables, failure messages that name the rules,
// and rules made from this program's own with one rule changed.

#include <QMetaType>
#include <QString>
#include <QTest>

#include "essence/reckoning.h"

Q_DECLARE_METATYPE(qx::Rules)
Q_DECLARE_METATYPE(qx::Date)

namespace qx {
// Found by QCOMPARE through argument-dependent lookup.
inline char* toString(const Rules& rules) {
    return QTest::toString(QString::fromStdString(RulesSummary(rules)));
}
}  // namespace qx

namespace qx::test {
// The given rules with one rule set to `value`.
inline Rules With(Rules rules, Rule rule, int value) {
    SetRuleValue(rules, rule, value);
    return rules;
}
}  // namespace qx::test
