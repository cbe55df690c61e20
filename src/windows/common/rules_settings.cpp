#include "windows/common/rules_settings.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <string_view>

namespace qx {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Rules LoadRules(QSettings& settings) {
    Rules rules;
    for (const Rule rule : kAllRules) {
        const QVariant stored = settings.value(Text(TextOf(rule).settingsKey));
        // A list ("a, b") or a typed value (@ByteArray, @Variant) is no value of a rule.
        if (stored.typeId() != QMetaType::QString) {
            continue;
        }
        if (const std::optional<int> value = ParseRuleValue(rule, stored.toString().toStdString())) {
            SetRuleValue(rules, rule, *value);
        }
    }
    return rules;
}

bool SaveRules(QSettings& settings, const Rules& rules) {
    for (const Rule rule : kAllRules) {
        const RuleText& text = TextOf(rule);
        const auto value = static_cast<std::size_t>(RuleValue(rules, rule));
        settings.setValue(Text(text.settingsKey), Text(text.settingsValues[value]));
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace qx
