#include "web/open/open_site_page.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace qx {

void OpenAddress(const std::string& address) {
    // The address is already fully encoded; strict parsing keeps it byte for byte.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
    QDesktopServices::openUrl(url);
}

void OpenSitePage(SitePage page) {
    OpenAddress(SitePageUrl(page));
}

}  // namespace qx
