#pragma once

#include <QLabel>

namespace qx {

// A label that stands for a link: it opens its target on a mouse click (a double-click counts once) and,
// once it has the keyboard focus, on Space or Enter. Assistive technology sees it as a link with a press
// action. A label that an opaque sibling covers completely (two promotional labels share one rectangle)
// leaves the tab chain until it is brought to the front again, so the keyboard never lands on something that
// cannot be seen.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // True while a later, visible, opaque sibling covers the whole label.
    bool isCovered() const;

    // Emits activated(), as a click does.
    void activate();

signals:
    void activated();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Gives every link label among the siblings (this one included) the focus policy its stacking calls for.
    void updateSiblingFocus();

    bool m_pressed = false;
};

}  // namespace qx
