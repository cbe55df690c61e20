/*
 * Sets up the three promotional link labels of a window. It fills the banner with a sentence that
 * names the forum host, and connects each label's activation to opening its own site page. It also
 * paints the two brand labels with the application's button colour instead of the window's
 * palette.
 */
#include "windows/common/promo_labels.h"

#include <QApplication>
#include <QPalette>

#include "web/open/open_site_page.h"
#include "windows/common/link_label.h"
#include "windows/common/qt_text.h"

namespace qx {

QString ForumBannerText() {
    // The host is placed between two fixed pieces of text, converted from UTF-8.
    const std::string_view host = ForumHost();
    return QStringLiteral(
               "The Most Popular Online Lunavesk Discussion Board. Best Resource For Everything Lunavesk. "
               "Visit ") +
           FromUtf8(host) + QStringLiteral(" Now");
}

void SetUpPromoLabels(LinkLabel* banner, LinkLabel* coBrand, LinkLabel* fullBrand) {
    banner->setText(ForumBannerText());
    // Each label is the context of its own connection, so the connection ends when that label is
    // destroyed.
    QObject::connect(banner, &LinkLabel::activated, banner, [] { OpenSitePage(SitePage::HomePage); });
    QObject::connect(coBrand, &LinkLabel::activated, coBrand, [] { OpenSitePage(SitePage::CoBrand); });
    QObject::connect(fullBrand, &LinkLabel::activated, fullBrand,
                     [] { OpenSitePage(SitePage::FullyBranded); });

    // The system's colour cannot be named in a form file; the window's own palette would paint them light
    // blue.
    const QColor buttonFace = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // Only the two brand labels are recoloured; the banner keeps the window's palette.
    for (LinkLabel* label : {coBrand, fullBrand}) {
        QPalette palette = label->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Window, buttonFace);
        }
        label->setPalette(palette);
        // Without autoFillBackground the Window colour set above would not be painted behind the
        // label.
        label->setAutoFillBackground(true);
    }
}

}  // namespace qx
