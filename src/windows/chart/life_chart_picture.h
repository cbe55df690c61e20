#pragma once
// The whole life at a glance: the number of every year of the chart as a step line over bands, one band per
// run of the same number, with the present year marked and one year selectable by mouse or keyboard.

#include <QColor>
#include <QWidget>
#include <vector>

#include "essence/life_chart.h"
#include "windows/common/look.h"

class QPainter;

namespace qx {

// Draws the picture into `area` with the painter's font; the same drawing serves the window, paper and PDF.
// `presentAge` and `selectedAge` outside the chart's ages are not marked. `textColor` is for the axes, which
// stand on the background around the picture.
struct LifeChartDrawing {
    const std::vector<YearReckoning>* rows = nullptr;
    int presentAge = -1;
    int selectedAge = -1;
    bool focused = false;
    QColor textColor = kDarkInk;
};
void DrawLifeChart(QPainter& painter, const QRectF& area, const LifeChartDrawing& drawing);

class LifeChartPicture : public QWidget {
    Q_OBJECT

public:
    explicit LifeChartPicture(QWidget* parent = nullptr);

    void setChart(std::vector<YearReckoning> rows, int presentAge);

    // Marks the year without signalling; ages outside the chart are brought to its nearest end.
    void setSelectedAge(int age);
    int selectedAge() const { return m_selectedAge; }

    // The strip of the widget that shows the given age (for a click), empty for an age outside the chart.
    QRect ageColumn(int age) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user picked a year by click or key.
    void ageSelected(int age);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pick(int age);
    void describe();

    std::vector<YearReckoning> m_rows;
    int m_presentAge = -1;
    int m_selectedAge = -1;
};

}  // namespace qx
