#pragma once
// Small pieces the program's windows share.

class QWidget;

namespace qx {

// Form files hold whole points only; the windows' default font is 8.25 pt (11 pixels at 96 dpi). Set on the
// given widget, the size reaches every child that names no size of its own.
void UseClassicFontSize(QWidget* widget);

// Draws the captions of the window's group boxes on their top border line, the classic frame look, instead
// of above it; the boxes' children keep their places.
void UseClassicFrames(QWidget* window);

// Places a top-level window in the middle of its screen's free area.
void CenterOnScreen(QWidget* window);

}  // namespace qx
