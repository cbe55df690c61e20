/*
 * Lets tests stand in for the user and the browser. MessageRecorder hooks MessageBox so each
 * request is kept and answered at once with one fixed button, until the recorder is destroyed.
 * UrlCatcher registers itself with QDesktopServices for http and https, so an opened address
 * reaches its open slot and is recorded.
 */
#pragma once
// Reads and answers the program's message boxes, and catches the addresses it hands to the browser.

#include <QByteArray>
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include "shell/message_box.h"

namespace qx::test {

class MessageRecorder {
public:
    explicit MessageRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok) {
        // The hook captures this, so the recorder must outlive every message shown while it is
        // installed.
        MessageBox::setHook([this, answer](const MessageRequest& request) {
            requests.append(request);
            return answer;
        });
    }
    ~MessageRecorder() { MessageBox::clearHook(); }
    // Copying is deleted because a copy's destructor would clear the hook the original installed.
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList texts() const {
        QStringList out;
        for (const MessageRequest& r : requests) {
            out << r.text;
        }
        return out;
    }

    QList<MessageRequest> requests;
};

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        // Qt finds the handler by the name "open", so open must stay a slot taking a QUrl.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~UrlCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // Each address as the browser would receive it.
    QList<QByteArray> opened;

public slots:
    void open(const QUrl& url) { opened.append(url.toEncoded()); }
};

}  // namespace qx::test
