#include "windows/result/result_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace qx {

namespace {
// Copies handed out and still alive; whoever took one (clipboard, drag) owns and deletes it.
std::vector<QPointer<QMimeData>>& liveCopies() {
    static std::vector<QPointer<QMimeData>> copies;
    std::erase_if(copies, [](const QPointer<QMimeData>& copy) { return copy.isNull(); });
    return copies;
}
}  // namespace

QMimeData* ResultBox::createMimeDataFromSelection() const {
    QMimeData* copy = QPlainTextEdit::createMimeDataFromSelection();
    if (copy) {
        liveCopies().emplace_back(copy);
    }
    return copy;
}

void ResultBox::withdrawCopies() {
    const auto& copies = liveCopies();
    if (copies.empty()) {
        return;  // nothing of ours can be on the clipboard; spare the windowing system the question
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
            continue;
        }
        const QMimeData* held = clipboard->mimeData(mode);
        if (held && std::any_of(copies.begin(), copies.end(),
                                [held](const QPointer<QMimeData>& copy) { return copy.data() == held; })) {
            clipboard->clear(mode);
        }
    }
}

}  // namespace qx
