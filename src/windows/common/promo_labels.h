#pragma once
// The three promotional labels that the main and the result window share.

#include <QString>

namespace qx {

class LinkLabel;

// "The Most Popular Online Lunavesk Discussion Board. ... Visit <forum host> Now"
QString ForumBannerText();

// Gives the banner its caption, makes the two overlapping labels opaque in the system's button-face colour,
// and sends each label to its page: banner to the home page, co-brand and full-brand to their offers.
void SetUpPromoLabels(LinkLabel* banner, LinkLabel* coBrand, LinkLabel* fullBrand);

}  // namespace qx
