/*
 * Makes a QLabel act as a clickable link. A left press arms m_pressed, and the matching release
 * inside the label emits clicked. Enter, Return and Space emit it from the keyboard, and a focus
 * frame is painted over the label while it has focus.
 */
#include "shell/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace qx {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Plain text: any markup in the label's text is shown as written.
    setTextFormat(Qt::PlainText);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // m_pressed lets only a press that began on this label click; a release without one goes on to
    // QLabel.
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // Like a button: releasing outside the label cancels the click.
        if (rect().contains(event->position().toPoint())) {
            emit clicked();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Holding the key emits once; the repeats are still accepted, so they do not reach the
            // parent.
            if (!event->isAutoRepeat()) {
                emit clicked();
            }
            event->accept();
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        // Keyboard users must see which link Enter will open.
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        // initFrom sets the option's rect to the label's whole area, so the frame surrounds all of
        // it.
        option.initFrom(this);
        option.backgroundColor = palette().color(backgroundRole());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

}  // namespace qx
