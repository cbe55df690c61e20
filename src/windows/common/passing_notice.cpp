#include "windows/common/passing_notice.h"

#include <QAccessible>
#include <QMouseEvent>
#include <algorithm>

#include "windows/common/look.h"

namespace qx {

namespace {

constexpr int kGap = 6;  // between the notice and the parent's edges

}  // namespace

PassingNotice::PassingNotice(QWidget* parent) : QLabel(parent) {
    hide();
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(6);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    // White on navy stands out from the working windows' light blue.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kFrameNavy);
    colours.setColor(QPalette::WindowText, kLightInk);
    setPalette(colours);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void PassingNotice::say(const QString& text, std::chrono::milliseconds shownFor) {
    setText(text);
    setAccessibleName(text);  // tells screen readers the name changed
    const QWidget* over = parentWidget();
    const int room = over->width() - 2 * kGap;
    // On one line where it fits: a label that wraps words asks for less width than its text takes.
    const int oneLine = fontMetrics().horizontalAdvance(text) + 2 * (margin() + frameWidth() + indent() + 2);
    const int width = std::min(std::max(sizeHint().width(), oneLine), room);
    const int height = std::min(heightForWidth(width), over->height() - 2 * kGap);
    setGeometry((over->width() - width) / 2, over->height() - kGap - height, width, height);
    raise();
    show();
    m_timer.start(shownFor);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void PassingNotice::mousePressEvent(QMouseEvent* event) {
    // A click puts it away at once, never reaching what lies under it.
    event->accept();
    m_timer.stop();
    hide();
}

}  // namespace qx
