/*
 * Gives the program's windows a shared look. A proxy style draws group-box captions on the top
 * border, over an etched frame line. Font helpers set or shrink point sizes in quarter-point
 * steps, never below 7 pt. Placement helpers centre a top-level window inside a screen's free area
 * and count the window manager's frame, which WindowFrame measures once the window is shown and
 * guesses before that. PlaceOver sizes the window first and then hands it to CentreWithin. A
 * reading palette colours tables and lists.
 */
#include "windows/common/look.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>

#include "resources/app_icon.h"
#include "windows/common/captions.h"

namespace qx {

namespace {

class ClassicFrameStyle final : public QProxyStyle {
public:
    // The proxy wraps a new instance of the application's current style, found by name, so every
    // control except group boxes draws exactly as before.
    ClassicFrameStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // Only group-box options are changed; any other control, or an option of another type,
        // goes to the base style unchanged.
        if (control == CC_GroupBox && box) {
            const int textHeight = box->fontMetrics.height();
            if (part == SC_GroupBoxFrame) {
                // The frame starts half a text height down, so the middle of the caption sits on
                // the top line; with a text height of 14 the frame starts 7 px below the box's
                // top.
                return box->rect.adjusted(0, textHeight / 2, 0, 0);
            }
            if (part == SC_GroupBoxLabel) {
                if (box->text.isEmpty()) {
                    // Without a caption the label rectangle is empty, so drawComplexControl clips
                    // nothing from the border and draws no caption.
                    return {};
                }
                // The label is the text's advance plus the padding on both sides, placed the
                // indent in from the left: an advance of 50 gives a rectangle 54 px wide starting
                // 6 px in.
                const int width = box->fontMetrics.horizontalAdvance(box->text) + 2 * kLabelPadding;
                return QRect(box->rect.left() + kLabelIndent, box->rect.top(), width, textHeight);
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The border line stops short of the caption on either side.
        const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
        // The frame and the caption are drawn in two passes, each with a copy of the option
        // limited to one sub-control.
        QStyleOptionGroupBox frame(*box);
        frame.subControls = SC_GroupBoxFrame;
        painter->save();
        // Clipping away the whole label rectangle, padding included, makes the gap in the border
        // exactly as wide as the label.
        painter->setClipRegion(QRegion(box->rect) - QRegion(label));
        QProxyStyle::drawComplexControl(control, &frame, painter, widget);
        // The clip is restored before the caption is drawn, or the caption would fall inside the
        // clipped-out region and not appear.
        painter->restore();
        if (!label.isEmpty()) {
            QStyleOptionGroupBox caption(*box);
            caption.subControls = SC_GroupBoxLabel;
            // Centring the text in the padded rectangle keeps equal padding on both sides of the
            // caption.
            caption.textAlignment = Qt::AlignHCenter;
            QProxyStyle::drawComplexControl(control, &caption, painter, widget);
        }
    }

    // An etched line: shadow, then light, one pixel apart.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Both lines are shades of the window colour, so the etching follows whatever palette the
        // box has.
        const QColor face = option->palette.color(QPalette::Window);
        const QRect r = option->rect;
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(face.darker(135));
        // The dark rectangle stops 2 px short on the right and bottom, and the light one is offset
        // by 1 px, so together they fill the option rectangle with a two-pixel line.
        painter->drawRect(r.adjusted(0, 0, -2, -2));
        painter->setPen(face.lighter(135));
        painter->drawRect(r.adjusted(1, 1, -1, -1));
        painter->restore();
    }

private:
    // In pixels, measured from the box's left edge.
    static constexpr int kLabelIndent = 6;
    static constexpr int kLabelPadding = 2;
};

}  // namespace

void UseClassicFrames(QWidget* window) {
    // The style is created on the first call only; every later call and every window shares the
    // same instance.
    static ClassicFrameStyle* const style = [] {
        auto* s = new ClassicFrameStyle;
        s->setParent(qApp);  // lives as long as the application
        return s;
    }();
    // Only group boxes that exist at the time of the call get the style; boxes added afterwards
    // keep the default look.
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        box->setStyle(style);
    }
}

void ShowCaptionAndIcon(QWidget& window, QLabel& title, QLabel& picture) {
    window.setWindowTitle(kWindowCaption);
    title.setText(kWindowCaption);
    const QIcon icon = AppIcon();
    window.setWindowIcon(icon);
    picture.setPixmap(icon.pixmap(picture.size()));
}

void UseClassicFontSize(QWidget* widget) {
    QFont font = widget->font();
    font.setPointSizeF(8.25);
    widget->setFont(font);
}

void CenterOnScreen(QWidget* window) {
    // A window that is not yet on a screen uses the primary screen; with no screen at all it is
    // left where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // The frame size is used so the window is centred with its frame; the origin does not matter,
    // because moveCenter sets the position.
    QRect frame(QPoint(0, 0), window->frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {
constexpr qreal kSmallestPoints = 7.0;
constexpr qreal kStep = 0.25;
}  // namespace

QFont LayoutFont(const QString& family, qreal points, bool bold, bool underline) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    // The style hint steers Qt's choice of a substitute font when the family is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void ShrinkFontToFit(QWidget& widget) {
    QFont font = widget.font();
    // Each pass lowers the size by 0.25 pt and stops before a step would go below 7 pt, so a 9 pt
    // font shrinks at most 8 times; a widget that already fits is left as it is.
    while (widget.sizeHint().width() > widget.width() && font.pointSizeF() - kStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        widget.setFont(font);
    }
}

void FitLabelToText(QLabel& label, int leftLimit, int rightLimit) {
    QFont font = label.font();
    for (;;) {
        // adjustSize runs at the start of every pass, so the width it compares is the width at the
        // current font.
        label.adjustSize();
        const int room = rightLimit - leftLimit;
        if (label.width() <= room || font.pointSizeF() - kStep < kSmallestPoints) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - kStep);
        label.setFont(font);
    }
    // The label is moved so that its right edge lands at rightLimit - 1, but never left of
    // leftLimit. With leftLimit 10, rightLimit 110 and width 80, x becomes 30; with width 120, x
    // becomes max(10, -10) = 10.
    if (label.geometry().right() >= rightLimit) {
        label.move(std::max(leftLimit, rightLimit - label.width()), label.y());
    }
}

QMargins WindowFrame(const QWidget& window) {
    // The window manager's frame is not known before the first show; leave room for a title bar and borders.
    if (!window.isVisible()) {
        // The guessed margins, in the order left, top, right and bottom, allow 8 px borders and 32
        // px for a title bar.
        return {8, 32, 8, 8};
    }
    const QRect inside = window.geometry();
    const QRect outside = window.frameGeometry();
    // Each margin is the distance between the client area and the outer frame on that side.
    return {inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
            outside.bottom() - inside.bottom()};
}

void CentreWithin(QWidget& window, const QRect& area, const QWidget* over) {
    // placed is the outer size, frame included, so the whole window is fitted into the area.
    QRect placed(QPoint(0, 0), window.size().grownBy(WindowFrame(window)));
    // When another window is given, the centre of its frame is used instead of the centre of the
    // area.
    placed.moveCenter(over ? over->frameGeometry().center() : area.center());
    // Wholly inside the area, the title bar first.
    placed.moveLeft(
        std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - placed.width() + 1)));
    // As with the left edge, the upper bound is never below the area's top, so clamp's bounds stay
    // in order when the window is taller than the area; such a window is pinned to the top, which
    // keeps its title bar reachable. For an area 0 to 1079 high and a window 1200 high, the bound
    // is max(0, -120) = 0.
    placed.moveTop(
        std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() - placed.height() + 1)));
    // For a top-level window, move positions the frame, which is why the frame's top-left corner
    // is passed.
    window.move(placed.topLeft());
}

void PlaceOver(QWidget& window, const QWidget* opener) {
    const QScreen* screen = opener ? opener->screen() : window.screen();
    // availableGeometry is the screen without panels and task bars.
    const QRect free = screen->availableGeometry();
    const QSize room = free.size().shrunkBy(WindowFrame(window));
    // Any maximum size is lifted so that the resize below can grow the window.
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The window is capped at the room, then raised to its minimum where that fits. With room
    // 1000x700, size 1200x500 and minimum 400x600, the result is 1000x600.
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room)));
    CentreWithin(window, free, opener);
}

void UseReadingColours(QWidget& widget) {
    QPalette palette = widget.palette();
    // The Disabled group keeps its colours, so disabled widgets still look greyed.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, kReadingBase);
        palette.setColor(group, QPalette::AlternateBase, kReadingAlternateBase);
        palette.setColor(group, QPalette::Text, kReadingInk);
        palette.setColor(group, QPalette::Button, kReadingHeader);
        palette.setColor(group, QPalette::ButtonText, kReadingInk);
        palette.setColor(group, QPalette::WindowText, kReadingInk);
        palette.setColor(group, QPalette::ToolTipText, kReadingInk);
        palette.setColor(group, QPalette::Highlight, kAccentNavy);
        palette.setColor(group, QPalette::HighlightedText, kLightInk);
    }
    widget.setPalette(palette);
}

}  // namespace qx
