#pragma once
// Helpers for the window tests: catch the addresses handed to the desktop and answer message boxes.

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "shell/message_box.h"
#include "web/site_address.h"

namespace qx::test {

// While it lives, every http address that the program opens lands in `opened`, byte for byte.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << QString::fromUtf8(url.toEncoded()); }
};

inline QString PageUrl(SitePage page) {
    return QString::fromStdString(SitePageUrl(page));
}

// While it lives, no message box is shown: each request is recorded and answered with `answer`.
class MessageRecorder {
public:
    explicit MessageRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer(answer) {
        MessageBox::setHook([this](const MessageRequest& request) {
            requests << request;
            if (onRequest) {
                onRequest(request);
            }
            return this->answer;
        });
    }
    ~MessageRecorder() { MessageBox::clearHook(); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QMessageBox::StandardButton answer;
    std::function<void(const MessageRequest&)> onRequest;
    QList<MessageRequest> requests;
};

// The first label under `root` whose text does not fit in what the label and all its containers up to
// `root` leave visible, described for a failure message; empty when every caption can be read in full.
inline QString ClippedCaption(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isHidden()) {
            continue;
        }
        QRect visible = label->rect();
        for (QWidget* w = label; w != root && w->parentWidget(); w = w->parentWidget()) {
            QWidget* container = w->parentWidget();
            const QRect containerArea(label->mapFrom(container, QPoint(0, 0)), container->size());
            visible = visible.intersected(containerArea);
        }
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        if (!visible.contains(needed)) {
            return QStringLiteral("%1 needs %2x%3 px at %4,%5 but shows %6x%7 px at %8,%9")
                .arg(label->objectName())
                .arg(needed.width())
                .arg(needed.height())
                .arg(needed.x())
                .arg(needed.y())
                .arg(visible.width())
                .arg(visible.height())
                .arg(visible.x())
                .arg(visible.y());
        }
    }
    return {};
}

}  // namespace qx::test
