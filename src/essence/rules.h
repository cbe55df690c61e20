#pragma once
// The rules a reckoning follows. Each rule has two values: the first is this program's own way, the default;
// the second is what many books and courses teach. Plain data, no Qt.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// At an exact end of a name's cycle (the age a positive multiple of the name's letter total T).
enum class CycleEnd : std::uint8_t {
    LastLetterHolds,     // the last letter rules one more year; the first rules again a year later
    FirstLetterReturns,  // the first letter rules again at once: the place in the cycle is age mod T
};

enum class AgeRule : std::uint8_t {
    CalendarYear,  // this year minus the birth year; the age turns over on 1 January
    Birthday,      // full years lived on the day; the age turns over on the birthday
};

enum class MasterNumbers : std::uint8_t {
    Reduce,  // the totals 11 and 22 reduce to 2 and 4 like any other
    Keep,    // the totals 11 and 22 stay 11 and 22
};

enum class NoMiddleName : std::uint8_t {
    Zero,           // a blank middle name adds nothing
    LastNameTwice,  // the last name's letter also takes the blank middle name's place
};

enum class LetterRule : std::uint8_t {
    AToZ,       // only the capitals A to Z count
    FoldMarks,  // a Latin letter with marks counts as its base letter (É as E); ß, Æ, Œ, Þ as two letters
};

struct Rules {
    CycleEnd cycleEnd = CycleEnd::LastLetterHolds;
    AgeRule age = AgeRule::CalendarYear;
    MasterNumbers masterNumbers = MasterNumbers::Reduce;
    NoMiddleName noMiddleName = NoMiddleName::Zero;
    LetterRule letters = LetterRule::AToZ;

    friend bool operator==(const Rules&, const Rules&) = default;
};

// The two named sets: this program's own rules (every default), and the rules most books follow.
inline constexpr Rules kProgramRules{};
inline constexpr Rules kBookRules{CycleEnd::FirstLetterReturns, AgeRule::Birthday, MasterNumbers::Keep,
                                  NoMiddleName::LastNameTwice, LetterRule::FoldMarks};

// The five rules by number, in the order the user sees them; each value 0 (the default) or 1.
enum class Rule : std::uint8_t { CycleEnd, Age, MasterNumbers, NoMiddleName, Letters };
inline constexpr std::size_t kRuleCount = 5;
inline constexpr std::array<Rule, kRuleCount> kAllRules = {Rule::CycleEnd, Rule::Age, Rule::MasterNumbers,
                                                           Rule::NoMiddleName, Rule::Letters};

int RuleValue(const Rules& rules, Rule rule) noexcept;
void SetRuleValue(Rules& rules, Rule rule, int value) noexcept;

struct RuleText {
    // The settings key and its two values, as stored: part of the program's interface.
    std::string_view settingsKey;
    std::array<std::string_view, 2> settingsValues;
    // What the user reads: the rule's name, each value's short name and one plain sentence per value.
    std::string_view title;
    std::array<std::string_view, 2> valueNames;
    std::array<std::string_view, 2> sentences;
};
const RuleText& TextOf(Rule rule) noexcept;

// The value a stored settings text stands for; anything unknown is no value (the caller keeps the default).
std::optional<int> ParseRuleValue(Rule rule, std::string_view stored) noexcept;

// What the user is told about a set of rules: "this program's rules", "book rules", or the values that differ
// from this program's own, such as "first letter returns at a cycle's end; age from birthday to birthday".
std::string RulesSummary(const Rules& rules);

// The names of the rules' values joined by "; " ("first letter returns at a cycle's end; 11 and 22 kept"):
// of every rule, or of the rules that differ from this program's own.
enum class RulesNamed { Every, Differing };
std::string RuleValueNames(const Rules& rules, RulesNamed which);

}  // namespace qx
