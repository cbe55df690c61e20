#include "essence/result_text.h"

#include "essence/readings.h"

namespace qx {

std::array<std::string, 4> ResultTextPieces(EssenceNumber number) {
    const auto withBreak = [](std::string text) { return text.append(kParagraphBreak); };
    return {
        withBreak(std::string(kResultHeader) + std::to_string(number)),
        withBreak(std::string(kResultExplanation)),
        withBreak(std::string(ReadingFor(number))),
        std::string(kParagraphBreak),
    };
}

std::string ResultText(EssenceNumber number) {
    std::string text;
    for (const std::string& piece : ResultTextPieces(number)) {
        text += piece;
    }
    return text;
}

}  // namespace qx
