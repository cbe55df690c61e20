/*
 * Builds the addresses of the maker's site from the build's scheme, host and product path. Each
 * SitePage maps to a page key on one ssd.php page. ReferAddress appends the refer-a-friend values
 * as percent-encoded query parameters taf1 to taf6.
 */
#include "web/site_address.h"

#include "build_config.h"
#include "essence/utf8.h"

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
    // Reached only for a value outside the enum; the page key is then empty.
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
    // Only the RFC 3986 unreserved characters pass through. Every other byte, each byte of a
    // multi-byte UTF-8 letter included, becomes %XX, so a space gives %20 and é gives %C3%A9.
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~';
    if (unreserved) {
        out += static_cast<char>(byte);
    } else {
        out += '%';
        // High nibble first, then low, in upper-case hex: byte 0x2F gives '%', '2', 'F'.
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

}  // namespace

std::string SitePageUrl(SitePage page) {
    return ProductAddress() + "ssd.php?page=" + std::string(PageKey(page));
}

std::string PercentEncode(std::u16string_view value) {
    std::string out;
    // Three output bytes per UTF-16 unit only sets the first capacity; the string still grows when
    // a letter needs more.
    out.reserve(value.size() * 3);
    for (const char byte : Utf8FromUtf16(value)) {
        AppendEncodedByte(out, static_cast<unsigned char>(byte));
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
    // Each byte of the product address becomes one char16_t and is then encoded like the form
    // values, so its ':' and '/' go out as %3A and %2F.
    address += "&taf6=" + PercentEncode(std::u16string(product.begin(), product.end()));
    return address;
}

}  // namespace qx
