#pragma once
// The program's own icon, drawn for it: a nine-cell number grid with a gold middle cell.

#include <QIcon>
#include <array>

namespace qx {

// Every size the icon is drawn in, in pixels; each has its own image in the program's resources.
inline constexpr std::array<int, 8> kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon with all its sizes. Every window of the program carries it (set once for the application).
QIcon AppIcon();

}  // namespace qx
