#pragma once
// Reads and answers the program's message boxes, and catches the addresses it hands to the browser.

#include <QByteArray>
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <utility>

#include "web/site_address.h"
#include "windows/common/message_box.h"

namespace qx::test {

// While it lives, no message box is shown: each request is recorded and answered with `answer`.
class MessageRecorder {
public:
    explicit MessageRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer(answer) {
        MessageBox::setHook([this](const MessageRequest& request) {
            requests.append(request);
            if (onRequest) {
                onRequest(request);
            }
            return this->answer;
        });
    }
    ~MessageRecorder() { MessageBox::clearHook(); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList texts() const {
        QStringList out;
        for (const MessageRequest& r : requests) {
            out << r.text;
        }
        return out;
    }

    QMessageBox::StandardButton answer;
    std::function<void(const MessageRequest&)> onRequest;
    QList<MessageRequest> requests;
};

// Between tests: a box nobody answers would hang the test, so any message a test did not expect is
// answered at once and counted; `takeUnexpected()` in cleanup() gives the count and starts again.
class UnexpectedMessages {
public:
    static void expectNone() {
        MessageBox::setHook([](const MessageRequest& request) {
            qWarning("unexpected message: %s", qPrintable(request.text));
            ++count();
            return QMessageBox::Ok;
        });
    }
    static int takeUnexpected() {
        MessageBox::clearHook();
        return std::exchange(count(), 0);
    }

private:
    static int& count() {
        static int n = 0;
        return n;
    }
};

// While it lives, every web address that the program opens lands in `opened`, byte for byte as the browser
// would receive it.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~UrlCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QList<QByteArray> opened;

public slots:
    void open(const QUrl& url) { opened.append(url.toEncoded()); }
};

inline QByteArray PageUrl(SitePage page) {
    return QByteArray::fromStdString(SitePageUrl(page));
}

}  // namespace qx::test
