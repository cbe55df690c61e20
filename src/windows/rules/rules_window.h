#pragma once
// The reckoning rules, chosen one by one or as a named set: each rule in a box of its own, each of its two
// values a radio button with a plain sentence and a worked example under it. The window only shows and
// collects the choice; whoever opens it stores the rules when it is accepted.

#include <QDialog>
#include <array>
#include <memory>

#include "essence/rules.h"

namespace Ui {
class RulesWindow;
}

class QButtonGroup;
class QGroupBox;
class QRect;

namespace qx {

class RulesWindow : public QDialog {
    Q_OBJECT

public:
    explicit RulesWindow(const Rules& current, QWidget* parent = nullptr);
    ~RulesWindow() override;

    // The rules as chosen on screen.
    Rules rules() const;
    void showRules(const Rules& rules);

    // Sized to show every rule where the area allows and never beyond it (the rules scroll instead), and
    // placed centred over the parent window, or the area without one, wholly inside the area.
    void fitInto(const QRect& available);

private:
    void addRuleBox(Rule rule);
    QSize preferredSize() const;
    void keepFocusedRuleInView(QWidget* focused);

    std::unique_ptr<Ui::RulesWindow> m_ui;
    std::array<QButtonGroup*, kRuleCount> m_choices{};
    QMetaObject::Connection m_focusWatch;
};

}  // namespace qx
