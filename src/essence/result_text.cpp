/*
 * Builds the result box's text for one number as separate pieces, each ending in kParagraphBreak:
 * a header with the number, a rules line when the rules differ, the explanation, the reading, then
 * a closing break. ResultText joins them in order.
 */
#include "essence/result_text.h"

#include "essence/readings.h"

namespace qx {

std::string RulesLine(const Rules& rules) {
    if (rules == kProgramRules) {
        return {};
    }
    // The book set names every rule; any other mix names the rules that differ from the program's own.
    const bool book = rules == kBookRules;
    // RuleValueNames names every rule for the book set and only the differing ones otherwise.
    return (book ? "Reckoned by book rules: " : "Reckoned by these rules: ") +
           RuleValueNames(rules, book ? RulesNamed::Every : RulesNamed::Differing) + ".";
}

std::vector<std::string> ResultTextPieces(EssenceNumber number, const Rules& rules) {
    const auto withBreak = [](std::string text) { return text.append(kParagraphBreak); };
    std::vector<std::string> pieces{withBreak(std::string(kResultHeader) + std::to_string(number))};
    if (const std::string line = RulesLine(rules); !line.empty()) {
        pieces.push_back(withBreak(line));
    }
    pieces.push_back(withBreak(std::string(kResultExplanation)));
    // A number with no reading, such as 0, still adds a piece made of just the break.
    pieces.push_back(withBreak(std::string(ReadingFor(number))));
    pieces.push_back(std::string(kParagraphBreak));
    return pieces;
}

std::string ResultText(EssenceNumber number, const Rules& rules) {
    std::string text;
    for (const std::string& piece : ResultTextPieces(number, rules)) {
        text += piece;
    }
    return text;
}

}  // namespace qx
