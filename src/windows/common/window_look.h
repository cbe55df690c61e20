#pragma once
// Small pieces the program's windows share.

#include <utility>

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

// Steps of the closing and Back sequences: one that fails is skipped and the next one runs.
template <typename Step>
void RunIgnoringErrors(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}

}  // namespace qx
