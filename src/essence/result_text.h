#pragma once

#include <array>
#include <string>
#include <string_view>

#include "essence/essence.h"

namespace qx {

inline constexpr std::string_view kResultHeader = "Your Ririvoz Idazi Vividu is: ";
inline constexpr std::string_view kResultExplanation =
    "This particular number indicates the possibilities that may arise during a specific time period. Your "
    "essence number uses the letters in your name, to understand the different influences you may face.";
inline constexpr std::string_view kParagraphBreak = "\r\n\r\n";

// The four pieces the result window inserts one after the other: header with the number, explanation,
// reading (possibly empty), closing line breaks. Each ends in CR LF CR LF.
std::array<std::string, 4> ResultTextPieces(EssenceNumber number);

// The four pieces joined: the whole text of the result box.
std::string ResultText(EssenceNumber number);

}  // namespace qx
