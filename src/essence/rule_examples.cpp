#include "essence/rule_examples.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "essence/reckoning.h"
#include "essence/utf8.h"

namespace qx {

namespace {

Rules RulesWith(Rule rule, int value) {
    Rules rules;
    SetRuleValue(rules, rule, value);
    return rules;
}

std::string LetterOf(const TransitLetter& letter) {
    return Utf8FromUtf16(std::u16string_view(&letter.character, 1));
}

// The name's letter at the age; the example's name is shown as its UTF-8 text.
std::string TransitExample(std::u16string_view name, int age, const Rules& rules) {
    const TransitLetter letter = NameTransitLetter(name, age, rules);
    return Utf8FromUtf16(name) + " at age " + std::to_string(age) + ": letter " +
           (letter.hasLetter() ? LetterOf(letter) : std::string("none"));
}

}  // namespace

std::string RuleExample(Rule rule, int value) {
    const Rules rules = RulesWith(rule, value);
    switch (rule) {
        case Rule::CycleEnd:
            // JOHN's letters add up to 20: age 20 is the end of its first cycle.
            return TransitExample(u"JOHN", 20, rules);
        case Rule::Age: {
            // The day before the birthday, where the two ways of counting differ.
            const Date born{1962, 7, 3};
            const Date today{2026, 7, 2};
            const std::optional<std::int16_t> age = AgeOn(born, today, rules.age);
            return "Born 3 July 1962, on 2 July 2026: age " +
                   (age ? std::to_string(*age) : std::string("none"));
        }
        case Rule::MasterNumbers: {
            constexpr int kTotal = 11;
            return "A total of " + std::to_string(kTotal) + ": number " +
                   std::to_string(ReduceTotal(kTotal, rules.masterNumbers).number);
        }
        case Rule::NoMiddleName: {
            constexpr int kAge = 30;
            const NamesView names{u"JOHN", u"", u"SMITH"};
            const std::vector<YearReckoning> years = ReckonYears(names, Date{1996, 1, 1}, rules, kAge, kAge);
            if (years.empty()) {
                return {};
            }
            const YearReckoning& year = years.front();
            return "JOHN SMITH at age " + std::to_string(kAge) + ": " +
                   std::to_string(year.letters[0].value) + " + " + std::to_string(year.letters[1].value) +
                   " + " + std::to_string(year.letters[2].value) + " = " + std::to_string(year.total) +
                   ", number " + std::to_string(year.number());
        }
        case Rule::Letters:
            // JOSÉ counts 8 with A to Z only (its last letter S holds at 8) and 13 with É as E.
            return TransitExample(u"JOS\u00C9", 8, rules);
    }
    return {};
}

}  // namespace qx
