#pragma once

#include <QPlainTextEdit>

namespace qx {

// The text box of the result window. Every copy it hands out (clipboard, X11 selection, drag) is remembered,
// so that the guard can take back exactly what came out of a result box and leave alone whatever the user
// copied elsewhere, even when that text happens to appear in the result too.
class ResultBox : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Empties the clipboard and the selection wherever they hold a copy taken from any result box.
    static void withdrawCopies();

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace qx
