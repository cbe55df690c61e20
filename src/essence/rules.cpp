/*
 * Translates between the fields of a Rules value and the 0-or-1 numbering of the five rules, and
 * holds each rule's stored settings texts and user-facing words in one table. RuleValue and
 * SetRuleValue read and write one field by its Rule number. ParseRuleValue matches a stored
 * settings text against the rule's two values. RulesSummary and RuleValueNames build what the user
 * reads from each value's short name. The table rows must follow the order of the Rule enum,
 * because TextOf picks a row by the enum's number.
 */
#include "essence/rules.h"

namespace qx {

namespace {

// UTF-8 texts.
constexpr std::array<RuleText, kRuleCount> kRuleTexts = {{
    {"Rules/CycleEnd",
     {"LastLetterHolds", "FirstLetterReturns"},
     "Cycle end",
     {"last letter holds at a cycle's end", "first letter returns at a cycle's end"},
     {"When a name's letters are used up, its last letter rules one more year and the first letter comes "
      "back the year after.",
      "When a name's letters are used up, its first letter rules again at once."}},
    {"Rules/Age",
     {"CalendarYear", "Birthday"},
     "Age",
     {"age by calendar year", "age from birthday to birthday"},
     {"The age turns over on 1 January: this year minus the year of birth.",
      "The age turns over on the birthday: the full years lived on today's date."}},
    {"Rules/MasterNumbers",
     {"Reduce", "Keep"},
     "Master numbers",
     {"11 and 22 reduced", "11 and 22 kept"},
     {"The totals 11 and 22 are reduced to 2 and 4 like any other total.",
      "The totals 11 and 22 are master numbers: they stay 11 and 22, with readings of their own."}},
    {"Rules/NoMiddleName",
     {"Zero", "LastNameTwice"},
     "No middle name",
     {"a blank middle name counts 0", "the last name counts twice without a middle name"},
     {"A blank middle name adds nothing to the total.",
      "Without a middle name, the last name's letter counts twice: once in its own place and once in the "
      "middle name's."}},
    {"Rules/Letters",
     {"AToZ", "FoldMarks"},
     "Letters",
     {"only A to Z count", "letters with marks count as their base letter"},
     {"Only the capitals A to Z count: É, Ñ or Ü add nothing.",
      "A capital with marks counts as its base letter (É as E, Ñ as N, Ø as O); ß, Æ, Œ and Þ count as "
      "two letters, SS, AE, OE and TH."}},
}};

}  // namespace

// Each enum lists its default first, so the underlying number is 0 for this program's way and 1
// for the book way.
int RuleValue(const Rules& rules, Rule rule) noexcept {
    switch (rule) {
        case Rule::CycleEnd:
            return static_cast<int>(rules.cycleEnd);
        case Rule::Age:
            return static_cast<int>(rules.age);
        case Rule::MasterNumbers:
            return static_cast<int>(rules.masterNumbers);
        case Rule::NoMiddleName:
            return static_cast<int>(rules.noMiddleName);
        case Rule::Letters:
            return static_cast<int>(rules.letters);
    }
    // Reached only for a Rule outside the five enumerators, which then reads as the default 0.
    return 0;
}

void SetRuleValue(Rules& rules, Rule rule, int value) noexcept {
    // Any nonzero value, such as 2 or -1, picks the second value; only 0 picks the default.
    const bool other = value != 0;
    switch (rule) {
        case Rule::CycleEnd:
            rules.cycleEnd = other ? CycleEnd::FirstLetterReturns : CycleEnd::LastLetterHolds;
            break;
        case Rule::Age:
            rules.age = other ? AgeRule::Birthday : AgeRule::CalendarYear;
            break;
        case Rule::MasterNumbers:
            rules.masterNumbers = other ? MasterNumbers::Keep : MasterNumbers::Reduce;
            break;
        case Rule::NoMiddleName:
            rules.noMiddleName = other ? NoMiddleName::LastNameTwice : NoMiddleName::Zero;
            break;
        case Rule::Letters:
            rules.letters = other ? LetterRule::FoldMarks : LetterRule::AToZ;
            break;
    }
}

const RuleText& TextOf(Rule rule) noexcept {
    // The rule's number picks the row directly, so it must be one of the five enumerators,
    // numbered 0 to 4.
    return kRuleTexts[static_cast<std::size_t>(rule)];
}

std::optional<int> ParseRuleValue(Rule rule, std::string_view stored) noexcept {
    const RuleText& text = TextOf(rule);
    // Tries 0, then 1. The match is exact and case-sensitive: for Rules/Age, "Birthday" gives 1,
    // while "birthday" gives no value.
    for (int value = 0; value < 2; ++value) {
        if (stored == text.settingsValues[static_cast<std::size_t>(value)]) {
            return value;
        }
    }
    return std::nullopt;
}

std::string RulesSummary(const Rules& rules) {
    // Both named sets are checked before listing names. The program's own rules would otherwise
    // give an empty list, and book rules would list all five value names.
    if (rules == kProgramRules) {
        return "this program's rules";
    }
    if (rules == kBookRules) {
        return "book rules";
    }
    return RuleValueNames(rules, RulesNamed::Differing);
}

std::string RuleValueNames(const Rules& rules, RulesNamed which) {
    std::string out;
    for (const Rule rule : kAllRules) {
        const int value = RuleValue(rules, rule);
        // Under Differing, rules at their default are skipped. For example, cycle end 1, age 1 and
        // the rest 0 give "first letter returns at a cycle's end; age from birthday to birthday".
        if (which == RulesNamed::Differing && value == 0) {
            continue;
        }
        // The separator goes only between names, never leading or trailing. An all-default set
        // under Differing gives an empty string.
        if (!out.empty()) {
            out += "; ";
        }
        out += TextOf(rule).valueNames[static_cast<std::size_t>(value)];
    }
    return out;
}

}  // namespace qx
