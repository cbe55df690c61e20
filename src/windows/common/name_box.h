#pragma once

#include <QClipboard>
#include <QLineEdit>

class QAction;
class QMenu;

namespace qx {

// A name box: a to z become A to Z however the text arrives (typed, pasted, middle-click pasted, dropped,
// committed by an input method), so the same name always gives the same number; every other character
// stays as entered, except that where letters with marks count (capitalizeMarks), small Latin letters with
// marks become capitals too (é as É). The text is upper-cased on its way in, before the box edits, so undo
// and redo work step by step as in any text box.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

    // `text` with a to z as A to Z, and with marksToo small Latin letters with marks as capitals.
    static QString upperCased(const QString& text, bool marksToo = false);

    // Whether letters with marks become capitals as they arrive; the text already in the box stays.
    void setCapitalizeMarks(bool on) { m_capitalizeMarks = on; }
    bool capitalizesMarks() const { return m_capitalizeMarks; }
    // Whether arriving text has a letter that this box writes as a capital.
    bool needsUpperCase(const QString& text) const;
    // The Paste entry of a standard context menu of a line edit, if it has one.
    static QAction* pasteAction(const QMenu* menu);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Pastes as QLineEdit does (one undo step of its own), with the text upper-cased.
    void pasteUpperCased(QClipboard::Mode mode);
    // Ends the current undo step, so that what follows is undone on its own.
    void endUndoStep();

    bool m_capitalizeMarks = false;
};

}  // namespace qx
