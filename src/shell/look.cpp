/*
 * Font helpers for fixed layouts. LayoutFont builds a sans-serif font, and the two fitters shrink
 * a widget's font in quarter-point steps until its text fits, never going below 7 points.
 */
#include "shell/look.h"

#include <QLabel>
#include <QWidget>

namespace qx {

namespace {
constexpr qreal kSmallestPoints = 7.0;
constexpr qreal kStep = 0.25;
}  // namespace

QFont LayoutFont(const QString& family, qreal points, bool bold, bool underline) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void ShrinkFontToFit(QWidget& widget) {
    QFont font = widget.font();
    // Stops before a step would go under the floor, so a font already below 7 points is left as it
    // is; a widget that already fits is not touched.
    while (widget.sizeHint().width() > widget.width() && font.pointSizeF() - kStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        widget.setFont(font);
    }
}

void FitLabelToText(QLabel& label, int leftLimit, int rightLimit) {
    QFont font = label.font();
    for (;;) {
        // adjustSize resizes the label to its text each round, so width() is the width the current
        // font needs.
        label.adjustSize();
        const int room = rightLimit - leftLimit;
        if (label.width() <= room || font.pointSizeF() - kStep < kSmallestPoints) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - kStep);
        label.setFont(font);
    }
    // When the label still reaches the right limit, it moves left to end there, but its left edge
    // never goes past leftLimit.
    if (label.geometry().right() >= rightLimit) {
        label.move(std::max(leftLimit, rightLimit - label.width()), label.y());
    }
}

}  // namespace qx
