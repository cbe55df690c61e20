#include "windows/common/name_box.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

#include "essence/letters.h"

namespace qx {

namespace {

bool IsLowerLetter(QChar c) {
    return c >= u'a' && c <= u'z';
}

// A small Latin letter with marks (é, ü, ø) whose capital is a Latin letter too, so that it counts as its
// base letter where letters with marks count.
bool IsLowerLetterWithMarks(QChar c) {
    const QChar upper = c.toUpper();
    return c.unicode() >= 0x00C0 && c.unicode() <= 0x017F && upper != c && upper.unicode() <= 0x017F &&
           !BaseLetters(c.unicode()).empty();
}

// The last resort, for text that code puts into the box past the user's ways in (setText, and
// QLineEdit::paste or insert called through a QLineEdit pointer). Rewriting the text this way clears the
// box's undo history, as setText does; text that the user enters is upper-cased before it gets here.
class UpperCaseLetters final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*pos*/) const override {
        const auto* box = static_cast<const NameBox*>(parent());
        if (box->needsUpperCase(input)) {
            input = NameBox::upperCased(input, box->capitalizesMarks());
        }
        return Acceptable;
    }
};

}  // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new UpperCaseLetters(this));
}

QString NameBox::upperCased(const QString& text, bool marksToo) {
    QString out = text;
    for (QChar& c : out) {
        if (IsLowerLetter(c)) {
            c = QChar(c.unicode() - (u'a' - u'A'));
        } else if (marksToo && IsLowerLetterWithMarks(c)) {
            c = c.toUpper();
        }
    }
    return out;
}

bool NameBox::needsUpperCase(const QString& text) const {
    return std::any_of(text.cbegin(), text.cend(), [this](QChar c) {
        return IsLowerLetter(c) || (m_capitalizeMarks && IsLowerLetterWithMarks(c));
    });
}

QAction* NameBox::pasteAction(const QMenu* menu) {
    // Newer Qt names the entry; older Qt only shows the Paste shortcut after a tab in its text.
    const QString shortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") || action->text().endsWith(shortcut)) {
            return action;
        }
    }
    return nullptr;
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        pasteUpperCased(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (needsUpperCase(event->text())) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(),
                        upperCased(event->text(), m_capitalizeMarks), event->isAutoRepeat(), event->count(),
                        event->device());
        QLineEdit::keyPressEvent(&upper);
        event->setAccepted(upper.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameBox::inputMethodEvent(QInputMethodEvent* event) {
    if (needsUpperCase(event->commitString())) {
        QInputMethodEvent upper(event->preeditString(), event->attributes());
        upper.setCommitString(upperCased(event->commitString(), m_capitalizeMarks), event->replacementStart(),
                              event->replacementLength());
        QLineEdit::inputMethodEvent(&upper);
        event->setAccepted(upper.isAccepted());
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void NameBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X11 selection.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteUpperCased(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameBox::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (!mime || !needsUpperCase(mime->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    // QLineEdit drops the text where the mouse is and selects it; it is handed the upper-cased text.
    QMimeData upperMime;
    upperMime.setText(upperCased(mime->text(), m_capitalizeMarks));
    QDropEvent upper(event->position(), event->possibleActions(), &upperMime, event->buttons(),
                     event->modifiers(), event->type());
    upper.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&upper);
    event->setDropAction(upper.dropAction());
    event->setAccepted(upper.isAccepted());
}

void NameBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu) {
        return;
    }
    if (QAction* paste = pasteAction(menu)) {
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteUpperCased(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void NameBox::pasteUpperCased(QClipboard::Mode mode) {
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (clip.isEmpty() && !hasSelectedText()) {
        return;
    }
    endUndoStep();
    insert(upperCased(clip, m_capitalizeMarks));
    endUndoStep();
}

void NameBox::endUndoStep() {
    // QLineEdit starts a new undo step whenever the cursor moves; a move there and back leaves the text,
    // the cursor and the selection as they were. A selection needs none: replacing it starts a step.
    if (hasSelectedText() || text().isEmpty()) {
        return;
    }
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

}  // namespace qx

#include "name_box.moc"
