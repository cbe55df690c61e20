#include "windows/common/message_box.h"

#include <QWidget>

namespace qx {

namespace {
MessageBox::Hook& hook() {
    static MessageBox::Hook instance;
    return instance;
}
}  // namespace

QMessageBox::StandardButton MessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                             QMessageBox::StandardButtons buttons) {
    const MessageRequest request{parent, icon, kAppTitle, text, buttons};
    if (hook()) {
        return hook()(request);
    }
    QMessageBox box(icon, request.title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setHook(Hook h) {
    hook() = std::move(h);
}
void MessageBox::clearHook() {
    hook() = nullptr;
}

}  // namespace qx
