/*
 * Swallows double-click events on a widget through an event filter that is a child of that widget.
 */
#include "windows/common/single_clicks.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace qx {

namespace {

class DoubleClickFilter final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Returning true drops the event, so the widget never gets the double-click's second
            // press.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void CountDoubleClickOnce(QWidget* widget) {
    // The filter is parented to the widget, so it is deleted along with it.
    widget->installEventFilter(new DoubleClickFilter(widget));
}

}  // namespace qx

#include "single_clicks.moc"
