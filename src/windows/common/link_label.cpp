/*
 * Makes a QLabel act as a link: the mouse and key handlers all end in activate(), which emits
 * activated(). An accessibility factory, installed on the first construction, shows each LinkLabel
 * as a link whose press action calls the same activate(). isCovered() looks at siblings later in
 * the parent's child list, which Qt keeps in stacking order with the topmost last.
 * updateSiblingFocus(), run on show and on stacking changes, takes covered labels out of the focus
 * chain, and the accessible state reports them invisible.
 */
#include "windows/common/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace qx {

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            // An empty accessible name falls back to the text shown.
            return name.isEmpty() ? label()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        if (label()->isCovered()) {
            // A covered label is reported not focusable, matching the focus policy
            // updateSiblingFocus gives it.
            s.invisible = true;
            s.focusable = false;
        }
        return s;
    }

    QStringList actionNames() const override {
        // The press action comes first, ahead of the widget's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            label()->activate();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* linkLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object &&
        object->isWidgetType()) {
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    }
    // Any other class gets nullptr, leaving it to the other factories.
    return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    // A function-local static, so the factory is installed once per process however many labels
    // are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkLabelFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Plain text keeps the string that paintEvent measures the same as the one drawn.
    setTextFormat(Qt::PlainText);
}

bool LinkLabel::isCovered() const {
    const QWidget* parent = parentWidget();
    // A hidden label, or one with no parent, counts as not covered.
    if (!parent || isHidden()) {
        return false;
    }
    const QObjectList& siblings = parent->children();
    // The search starts just after this label's own place; siblings before it lie beneath it. Only
    // a sibling that paints its own background and contains the whole label counts, so a partial
    // overlap or a transparent sibling leaves it uncovered.
    for (qsizetype i = siblings.indexOf(const_cast<LinkLabel*>(this)) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
        if (sibling && !sibling->isWindow() && !sibling->isHidden() && sibling->autoFillBackground() &&
            sibling->geometry().contains(geometry())) {
            return true;
        }
    }
    return false;
}

void LinkLabel::activate() {
    emit activated();
}

void LinkLabel::updateSiblingFocus() {
    const QWidget* parent = parentWidget();
    if (!parent) {
        return;
    }
    for (QObject* child : parent->children()) {
        if (auto* label = qobject_cast<LinkLabel*>(child)) {
            // Every link label sibling is checked again, since moving one can cover or uncover the
            // others.
            label->setFocusPolicy(label->isCovered() ? Qt::NoFocus : Qt::StrongFocus);
        }
    }
}

bool LinkLabel::event(QEvent* event) {
    // Raising or lowering one label changes which of its siblings can be seen.
    if (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show) {
        updateSiblingFocus();
    }
    return QLabel::event(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // A held key activates once; its repeats are still accepted so that they do not reach
            // QLabel.
            if (!event->isAutoRepeat()) {
                activate();
            }
            event->accept();
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A press only arms the label; activation waits for the release.
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // Releasing outside the label cancels, as with a button: press, drag off and release gives
        // no activated().
        if (rect().contains(event->position().toPoint())) {
            activate();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click of a double-click has opened the page already; the second opens nothing. (Left to
    // QWidget, the double-click would count as a fresh press.)
    if (event->button() == Qt::LeftButton) {
        // Clearing the flag keeps the release that follows the double-click from activating.
        m_pressed = false;
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // A dotted frame in the text's own colour, around the text itself: the label may reach beyond the frame
    // that clips it.
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect textRect = fontMetrics().boundingRect(contentsRect(), flags, text());
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The frame is widened by 2 px on the left and 1 px on the right, then clipped to the widget
    // less its last column and row so the 1 px pen stays inside: text spanning x 10 to 50 is
    // framed from 8 to 51.
    painter.drawRect(textRect.adjusted(-2, 0, 1, 0).intersected(rect().adjusted(0, 0, -1, -1)));
}

}  // namespace qx
