#pragma once
// Every modal message of the program goes through here, so that tests can read and answer it.

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace qx {

struct MessageOptions {
    // Above every other window, even those that stay on top themselves; for a box that no window of
    // another program may hide.
    bool stayOnTop = false;
};

struct MessageRequest {
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    bool stayOnTop = false;
};

class MessageBox {
public:
    using Hook = std::function<QMessageBox::StandardButton(const MessageRequest&)>;

    // Shows a modal box titled with the application title and waits for the answer.
    static QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            MessageOptions options = {});

    // While a hook is set, no box is shown: the hook sees the request and gives the answer.
    static void setHook(Hook hook);
    static void clearHook();
};

}  // namespace qx
