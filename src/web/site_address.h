#pragma once
// Addresses of the maker's site pages. Pure: no Qt, no I/O.

#include <string>
#include <string_view>

namespace qx {

enum class SitePage {
    HomePage,
    HelpWebPage,
    DownloadWebPage,
    Donate,
    CoBrand,
    FullyBranded,
    LunaveskSoftwares
};

// "home-page", "help-web-page", ...
std::string_view PageKey(SitePage page) noexcept;

std::string_view SiteHost() noexcept;
std::string_view ForumHost() noexcept;
// The site root: scheme + "://" + site host + "/" (the scheme is https unless the build is branded with
// http).
std::string SiteRoot();
// Site root + product path + "ssd.php?page=" + page key.
std::string SitePageUrl(SitePage page);

// The Refer A Friend values as captured from the exit window (already trimmed of U+0020).
struct ReferValues {
    std::u16string senderName;
    std::u16string senderEmail;
    std::u16string message;
    std::u16string friendName;
    std::u16string friendEmail;
};

// UTF-8 percent-encoding; A-Z a-z 0-9 - . _ ~ stay, everything else becomes %XX (upper-case hex).
// An unpaired surrogate is encoded as U+FFFD.
std::string PercentEncode(std::u16string_view value);

// Site root + product path + "ssd.php?page=qxlv-refer-a-friend" + "&taf1=".."&taf5=" with the encoded values,
// + "&taf6=" with the encoded address of this program's pages.
std::string ReferAddress(const ReferValues& values);

}  // namespace qx
