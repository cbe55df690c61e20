#pragma once
// The look the program's windows share: colours, fonts, classic frames, fitting captions, centring.

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace qx {

// The house colours, named for what they paint. The forms' palettes repeat the window blue, as a form file
// cannot name a colour of the code.
inline constexpr QColor kWindowBlue(124, 165, 231);  // the background of the working windows
inline constexpr QColor kLightInk(255, 255, 255);    // text and lines on the window blue and on navy
inline constexpr QColor kPaper(255, 255, 255);       // the exit window and the chart's plot
inline constexpr QColor kDarkInk(0, 0, 0);           // text on paper

// The exit window: navy frames with a yellow link, and the check box that invites a visit.
inline constexpr QColor kFrameNavy(0, 0, 128);
inline constexpr QColor kLinkOnNavy(255, 255, 0);
inline constexpr QColor kInvitationBlue(0, 0, 192);

// The life chart is for reading: navy text on the palest blues, and a second, brighter navy for its lines,
// rules and selection, which must stand out from the text.
inline constexpr QColor kReadingInk(16, 32, 74);
inline constexpr QColor kReadingBase(240, 245, 253);
inline constexpr QColor kReadingAlternateBase(222, 232, 250);
inline constexpr QColor kReadingHeader(196, 214, 245);
inline constexpr QColor kPrintedStripe(236, 242, 252);  // every other row of the table on paper
inline constexpr QColor kAccentNavy(23, 58, 115);
// The chart's runs of one number, in turn, and its mark of the present year.
inline constexpr QColor kBandShades[2] = {QColor(226, 235, 251), QColor(190, 210, 243)};
inline constexpr QColor kPresentMark(214, 72, 20);

// Form files hold whole points only; the windows' default font is 8.25 pt (11 pixels at 96 dpi). Set on the
// given widget, the size reaches every child that names no size of its own.
void UseClassicFontSize(QWidget* widget);

// Draws the captions of the window's group boxes on their top border line, the classic frame look, instead
// of above it; the boxes' children keep their places.
void UseClassicFrames(QWidget* window);

// The program's caption on the window and in its title label, and the program icon on the window and drawn
// in its picture, as large as the picture.
void ShowCaptionAndIcon(QWidget& window, QLabel& title, QLabel& picture);

// Rows of figures and text for reading: navy ink on the palest house blues (white on the window's light blue
// is too faint for them), and a navy selection.
void UseReadingColours(QWidget& widget);

// The frame the window manager puts around a top-level window: as measured once it is shown, a guess at a
// title bar and borders before.
QMargins WindowFrame(const QWidget& window);

// Moves a top-level window, frame and all, to be centred over `over` (or `area` without one) and wholly
// inside `area`, its title bar first.
void CentreWithin(QWidget& window, const QRect& area, const QWidget* over);

// Sizes a top-level window to its screen's free area (at least its minimum where that fits) and centres it
// over `opener`, or its screen without one, wholly on the free area.
void PlaceOver(QWidget& window, const QWidget* opener);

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
