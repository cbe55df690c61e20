/*
 * Keeps the reckoning rules in QSettings as one text value per rule. Loading and saving both walk
 * kAllRules. Loading keeps each rule's default unless its stored text parses. Saving writes each
 * rule's settings text and then syncs to disk.
 */
#include "windows/common/rules_settings.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <string_view>

#include "windows/common/qt_text.h"

namespace qx {

Rules LoadRules(QSettings& settings) {
    Rules rules;
    for (const Rule rule : kAllRules) {
        const QVariant stored = settings.value(FromUtf8(TextOf(rule).settingsKey));
        // A list ("a, b") or a typed value (@ByteArray, @Variant) is no value of a rule.
        if (stored.typeId() != QMetaType::QString) {
            continue;
        }
        // A text that ParseRuleValue rejects gives no value, so the rule keeps what a fresh Rules
        // holds.
        if (const std::optional<int> value = ParseRuleValue(rule, stored.toString().toStdString())) {
            SetRuleValue(rules, rule, *value);
        }
    }
    return rules;
}

bool SaveRules(QSettings& settings, const Rules& rules) {
    for (const Rule rule : kAllRules) {
        const RuleText& text = TextOf(rule);
        // The rule's numeric value picks its stored text from settingsValues.
        const auto value = static_cast<std::size_t>(RuleValue(rules, rule));
        settings.setValue(FromUtf8(text.settingsKey), FromUtf8(text.settingsValues[value]));
    }
    // Syncing here means status() reports whether this write reached the store.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace qx
