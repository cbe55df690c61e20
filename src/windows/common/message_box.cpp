/*
 * Sends every modal message through one function, which either passes the request to a test hook
 * or shows a real QMessageBox and returns the button that was pressed. show, setHook and clearHook
 * all share the hook, which is kept in a function-local static.
 */
#include "windows/common/message_box.h"

#include <QWidget>

#include "windows/common/captions.h"

namespace qx {

namespace {
MessageBox::Hook& hook() {
    static MessageBox::Hook instance;
    return instance;
}
}  // namespace

QMessageBox::StandardButton MessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                             QMessageBox::StandardButtons buttons, MessageOptions options) {
    const MessageRequest request{parent, icon, kAppTitle, text, buttons, options.stayOnTop};
    if (hook()) {
        return hook()(request);
    }
    QMessageBox box(icon, request.title, text, buttons, parent);
    // As plain text, any markup in the message is shown exactly as written.
    box.setTextFormat(Qt::PlainText);
    if (options.stayOnTop) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setHook(Hook h) {
    hook() = std::move(h);
}
void MessageBox::clearHook() {
    hook() = nullptr;
}

}  // namespace qx
