#pragma once

#include <string_view>

#include "essence/reckoning.h"

namespace qx {

// The reading paragraph for 1..9, 11 and 22 (plain ASCII, one paragraph); empty for every other number.
// The reckoning never yields 11 or 22; their readings are kept for a reckoning that passes those totals on.
std::string_view ReadingFor(EssenceNumber number) noexcept;

}  // namespace qx
