#include "web/site_address.h"

#include "build_config.h"

namespace qx {

std::string_view PageKey(SitePage page) noexcept {
    switch (page) {
        case SitePage::HomePage:
            return "home-page";
        case SitePage::HelpWebPage:
            return "help-web-page";
        case SitePage::DownloadWebPage:
            return "download-web-page";
        case SitePage::Donate:
            return "donate";
        case SitePage::CoBrand:
            return "co-brand";
        case SitePage::FullyBranded:
            return "fully-branded";
        case SitePage::LunaveskSoftwares:
            return "lunavesksoftwares";
    }
    return {};
}

std::string_view SiteHost() noexcept {
    return QX_SITE_HOST;
}
std::string_view ForumHost() noexcept {
    return QX_FORUM_HOST;
}

std::string SiteRoot() {
    return QX_SITE_SCHEME "://" + std::string(SiteHost()) + "/";
}

namespace {
std::string ProductAddress() {
    return SiteRoot() + QX_PRODUCT_PATH;
}

void AppendEncodedByte(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~';
    if (unreserved) {
        out += static_cast<char>(byte);
    } else {
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

void AppendEncodedCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        AppendEncodedByte(out, static_cast<unsigned char>(cp));
    } else if (cp < 0x800) {
        AppendEncodedByte(out, static_cast<unsigned char>(0xC0 | (cp >> 6)));
        AppendEncodedByte(out, static_cast<unsigned char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        AppendEncodedByte(out, static_cast<unsigned char>(0xE0 | (cp >> 12)));
        AppendEncodedByte(out, static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F)));
        AppendEncodedByte(out, static_cast<unsigned char>(0x80 | (cp & 0x3F)));
    } else {
        AppendEncodedByte(out, static_cast<unsigned char>(0xF0 | (cp >> 18)));
        AppendEncodedByte(out, static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F)));
        AppendEncodedByte(out, static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F)));
        AppendEncodedByte(out, static_cast<unsigned char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

std::string SitePageUrl(SitePage page) {
    return ProductAddress() + "ssd.php?page=" + std::string(PageKey(page));
}

std::string PercentEncode(std::u16string_view value) {
    std::string out;
    out.reserve(value.size() * 3);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char16_t unit = value[i];
        char32_t cp = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < value.size() && value[i + 1] >= 0xDC00 &&
            value[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (value[i + 1] - 0xDC00);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            cp = 0xFFFD;  // an unpaired surrogate has no UTF-8 form
        }
        AppendEncodedCodePoint(out, cp);
    }
    return out;
}

std::string ReferAddress(const ReferValues& values) {
    const std::string product = ProductAddress();
    std::string address = product + "ssd.php?page=qxlv-refer-a-friend";
    address += "&taf1=" + PercentEncode(values.senderName);
    address += "&taf2=" + PercentEncode(values.senderEmail);
    address += "&taf3=" + PercentEncode(values.message);
    address += "&taf4=" + PercentEncode(values.friendName);
    address += "&taf5=" + PercentEncode(values.friendEmail);
    address += "&taf6=" + PercentEncode(std::u16string(product.begin(), product.end()));
    return address;
}

}  // namespace qx
