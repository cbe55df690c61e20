// The Refer A Friend address carries any five texts: every value decodes back to exactly what was typed
// (an unpaired surrogate, which has no UTF-8 form, comes back as U+FFFD), nothing in a value can end it
// early or add a key, and the address of the program's own pages closes it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build_config.h"
#include "fuzz_input.h"
#include "web/site_address.h"

namespace {

using qx::fuzz::Check;

// What the value should read as once decoded: the text with each unpaired surrogate replaced by U+FFFD.
std::u16string WithReplacedLoneSurrogates(std::u16string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        const bool low = u >= 0xDC00 && u <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out += u;
            out += text[++i];
        } else if (high || low) {
            out += u'\uFFFD';
        } else {
            out += u;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;  // lower-case hex is not what the encoder writes
}

bool Unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Percent-decoding of one query value; no other character than the unreserved ones may stand bare.
std::string PercentDecode(std::string_view value) {
    std::string bytes;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '%') {
            Check(i + 2 < value.size(), "truncated %XX");
            const int hi = HexDigit(value[i + 1]);
            const int lo = HexDigit(value[i + 2]);
            Check(hi >= 0 && lo >= 0, "%XX with a character that is not upper-case hex");
            const char byte = static_cast<char>(hi * 16 + lo);
            Check(!Unreserved(byte), "an unreserved character was encoded");
            bytes += byte;
            i += 2;
        } else {
            Check(Unreserved(c), "a reserved character stands bare in a value");
            bytes += c;
        }
    }
    return bytes;
}

// Strict UTF-8 to UTF-16: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::u16string> Utf8ToUtf16(std::string_view bytes) {
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t smallest = 0;
        if (b0 < 0x80) {
            length = 1;
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            length = 2;
            cp = b0 & 0x1F;
            smallest = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            length = 3;
            cp = b0 & 0x0F;
            smallest = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            length = 4;
            cp = b0 & 0x07;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + length > bytes.size()) {
            return std::nullopt;
        }
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += length;
    }
    return out;
}

void CheckRoundTrip(std::string_view encoded, std::u16string_view original) {
    const auto decoded = Utf8ToUtf16(PercentDecode(encoded));
    Check(decoded.has_value(), "a value does not decode to well-formed UTF-8");
    Check(*decoded == WithReplacedLoneSurrogates(original), "a value does not decode back to what went in");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    qx::ReferValues values;
    std::u16string* const fields[] = {&values.senderName, &values.senderEmail, &values.message,
                                      &values.friendName, &values.friendEmail};
    for (std::u16string* field : fields) {
        *field = qx::fuzz::ConsumeUtf16(data, size);
    }

    const std::string address = qx::ReferAddress(values);
    const std::string product = qx::SiteRoot() + QX_PRODUCT_PATH;
    const std::string head = product + "ssd.php?page=qxlv-refer-a-friend";
    Check(address.compare(0, head.size(), head) == 0, "the address does not begin with the refer page");

    // Values are encoded, so every '&' after the page key starts one of the six keys, in order.
    std::vector<std::string_view> parts;
    std::string_view rest = std::string_view(address).substr(head.size());
    while (!rest.empty()) {
        Check(rest.front() == '&', "something follows the page key that is not a key");
        const std::size_t next = rest.find('&', 1);
        parts.push_back(rest.substr(1, next == std::string_view::npos ? std::string_view::npos : next - 1));
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next);
    }
    Check(parts.size() == 6, "the address does not hold exactly six values");
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string key = "taf" + std::to_string(k + 1) + "=";
        Check(parts[k].substr(0, key.size()) == key, "keys out of order");
        const std::string_view encoded = parts[k].substr(key.size());
        if (k < 5) {
            CheckRoundTrip(encoded, *fields[k]);
            Check(encoded == qx::PercentEncode(*fields[k]), "the address holds another encoding of a value");
        } else {
            CheckRoundTrip(encoded, std::u16string(product.begin(), product.end()));
        }
    }
    return 0;
}
