#include "app/promo_draw.h"

#include <cmath>

namespace qx {

namespace {
// Rounds to the nearest integer; exactly halfway goes to the even one (2.5 -> 2, 5.5 -> 6), whatever the
// floating-point rounding mode.
int roundHalfToEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    auto n = static_cast<int>(below);
    if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0)) {
        ++n;
    }
    return n;
}
}  // namespace

int PromoDrawNumber(double r) {
    if (!(r >= 0.0)) {
        r = 0.0;
    } else if (r >= 1.0) {
        r = std::nextafter(1.0, 0.0);
    }
    return roundHalfToEven(r * 6 + 1);
}

FrontLabel FrontLabelFor(int n) {
    if (n == 1 || n == 3 || n == 5) {
        return FrontLabel::CoBrand;
    }
    if (n == 2 || n == 4 || n == 6) {
        return FrontLabel::FullBrand;
    }
    return FrontLabel::Unchanged;
}

}  // namespace qx
