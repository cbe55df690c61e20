#pragma once
// A short word of what was done, shown over the bottom of a window for a few seconds: nothing to answer, no
// box in the way, and the window's size and layout untouched. Screen readers are told it as an alert.

#include <QLabel>
#include <QTimer>
#include <chrono>

namespace qx {

class PassingNotice : public QLabel {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kShownFor{4000};

    // Lies over `parent`, hidden until it has something to say.
    explicit PassingNotice(QWidget* parent);

    // Shows `text` centred over the bottom of the parent, wrapped to its width, until `shownFor` has passed
    // or the notice is clicked; a second notice replaces the first and is shown for as long again.
    void say(const QString& text, std::chrono::milliseconds shownFor = kShownFor);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer m_timer;
};

}  // namespace qx
