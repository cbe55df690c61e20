#pragma once

#include <string>

#include "web/site_address.h"

namespace qx {

// Hands an address to the desktop's browser. Nothing is reported when no browser opens it.
void OpenAddress(const std::string& address);

// Opens one page of the maker's site.
void OpenSitePage(SitePage page);

}  // namespace qx
