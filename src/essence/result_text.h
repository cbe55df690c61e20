#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "essence/reckoning.h"

namespace qx {

inline constexpr std::string_view kResultHeader = "Your Ririvoz Idazi Vividu is: ";
inline constexpr std::string_view kResultExplanation =
    "This particular number indicates the possibilities that may arise during a specific time period. Your "
    "essence number uses the letters in your name, to understand the different influences you may face.";
inline constexpr std::string_view kParagraphBreak = "\r\n\r\n";

// The line that says which rules gave the number, such as "Reckoned by book rules: ..."; empty under this
// program's own rules.
std::string RulesLine(const Rules& rules);

// The pieces the result window inserts one after the other: header with the number, explanation, reading
// (possibly empty), closing line breaks. Each ends in CR LF CR LF. Under rules other than this program's own,
// the line naming them follows the header as a piece of its own.
std::vector<std::string> ResultTextPieces(EssenceNumber number, const Rules& rules = kProgramRules);

// The pieces joined: the whole text of the result box.
std::string ResultText(EssenceNumber number, const Rules& rules = kProgramRules);

}  // namespace qx
