#pragma once
// The program's own icon, drawn for it: a nine-cell number grid with a gold middle cell.

#include <QIcon>
#include <array>

namespace qx {

// Every size the icon is drawn in, in pixels; each has its own image in the program's resources and is
// installed as a themed icon.
inline constexpr std::array<int, 8> kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The sizes a window hands to the window manager (title bar, task bar, window switcher). The larger ones
// come from the installed themed icons; decoding them and sending them to the display at every start costs
// more than the rest of the icon together.
inline constexpr std::array<int, 6> kWindowIconSizes{16, 22, 24, 32, 48, 64};

// The icon with all its sizes, for pictures of it drawn in the windows.
QIcon AppIcon();

// The icon in the window sizes only. Every window of the program carries it (set once for the application).
QIcon WindowIcon();

}  // namespace qx
