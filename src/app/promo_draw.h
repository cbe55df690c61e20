#pragma once
// Which promotional label of the main window comes to the front at start, drawn. Plain C++.

namespace qx {

enum class FrontLabel { CoBrand, FullBrand, Unchanged };

// n = r * 6 + 1 rounded half to even, for a draw r in [0, 1) (a draw outside that range, or not a number,
// counts as the nearest end of it). Gives 1 to 7.
int PromoDrawNumber(double r);

// 1, 3, 5 bring the co-brand label to the front, 2, 4, 6 the full-brand label; 7 leaves the stacking as it
// is.
FrontLabel FrontLabelFor(int n);

}  // namespace qx
