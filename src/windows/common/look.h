#pragma once
// The look the program's windows share: fonts, classic frames, fitting captions, centring.

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace qx {

// Form files hold whole points only; the windows' default font is 8.25 pt (11 pixels at 96 dpi). Set on the
// given widget, the size reaches every child that names no size of its own.
void UseClassicFontSize(QWidget* widget);

// Draws the captions of the window's group boxes on their top border line, the classic frame look, instead
// of above it; the boxes' children keep their places.
void UseClassicFrames(QWidget* window);

// The program's caption on the window and in its title label, and the program icon on the window and drawn
// in its picture, as large as the picture.
void ShowCaptionAndIcon(QWidget& window, QLabel& title, QLabel& picture);

// Places a top-level window in the middle of its screen's free area.
void CenterOnScreen(QWidget* window);

// A font given by family and point size as the windows are laid out (fractional sizes such as 8.25 pt).
// Families missing on the system fall back to the closest available one (Verdana to DejaVu Sans).
QFont LayoutFont(const QString& family, qreal points, bool bold = false, bool underline = false);

// Makes a one-line widget's text fit its fixed width: steps the font size down (never below 7 pt) until the
// widget's size hint fits. Long host names must not be cut off.
void ShrinkFontToFit(QWidget& widget);

// A label sized to its text: sized to the text, moved left where the text would run past rightLimit, and
// shrunk when even that is not enough.
void FitLabelToText(QLabel& label, int leftLimit, int rightLimit);

}  // namespace qx
