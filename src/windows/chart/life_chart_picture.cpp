/*
 * Draws the life chart picture and wraps it in an interactive widget. LayOut derives all the
 * geometry from the font's line height; painting, mouse hits and ageColumn all call it, so a click
 * always lands on the column that was drawn. DrawLifeChart paints the bands, grid, selection, step
 * line, present mark, frame and axes in that order, so each later part lies over the earlier ones.
 * LifeChartPicture keeps its own copy of the rows, the present age and the selected age. A click
 * or key goes through pick, which clamps the age, marks it and emits ageSelected. setSelectedAge
 * marks an age without emitting. The rows are treated as consecutive ages, because positions and
 * lookups are computed as age minus the first age.
 */
#include "windows/chart/life_chart_picture.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "windows/common/look.h"

namespace qx {

namespace {

// Takes the colour by value, so the constant it comes from keeps its own alpha; `alpha` is on the
// 0 to 255 scale.
QColor Faded(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

// Both colours are translucent, so the bands and numbers beneath stay visible through them.
const QColor kSelectionFill = Faded(kAccentNavy, 60);
const QColor kGridColor = Faded(kAccentNavy, 40);

// Ages are labelled every tenth year and at the last age.
constexpr int kTickEvery = 10;

// The heights of the step line: 0 to 9, and where master numbers are kept 11 and 22 on two more levels above.
int Level(int number) {
    return number == 11 ? 10 : number == 22 ? 11 : number;
}
int LevelNumber(int level) {
    return level == 10 ? 11 : level == 11 ? 22 : level;
}
// The graph tops out at level 11 (number 22) when any row holds 11 or 22, and otherwise at level
// 9. A chart with only 11 therefore still leaves room for 22.
int HighestLevel(const std::vector<YearReckoning>& rows) {
    const bool master = std::any_of(rows.begin(), rows.end(), [](const YearReckoning& r) {
        return r.number() == 11 || r.number() == 22;
    });
    return master ? Level(22) : 9;
}

// Where each part of the picture goes, all from the font's line height so that it scales with the text.
struct Layout {
    QRectF plot;   // bands and line, including the strip of run numbers at its top
    QRectF strip;  // the run numbers
    QRectF graph;  // the step line: number 0 at the bottom, 9 at the top
    qreal lineHeight = 0;
    qreal yearWidth = 0;  // the width of one age
    int firstAge = 0;
    int count = 0;
    int highestLevel = 9;

    // The left edge of an age's column: with plot.left 60, firstAge 0 and yearWidth 8, age 35
    // starts at 340, and x(age + 1) is its right edge.
    qreal x(int age) const { return plot.left() + (age - firstAge) * yearWidth; }
    // Level 0 sits at the graph's bottom and highestLevel at its top: with bottom 200, height 180
    // and highestLevel 9, level 3 lies at 140.
    qreal y(int level) const { return graph.bottom() - graph.height() * level / highestLevel; }
};

Layout LayOut(const QRectF& area, const QFontMetricsF& metrics, const std::vector<YearReckoning>& rows) {
    Layout layout;
    layout.lineHeight = metrics.height();
    // The padding is a third of a line, rounded to whole units.
    const qreal pad = std::round(layout.lineHeight / 3);
    // The left margin takes the widest of the three axis captions plus a pad on each side.
    const qreal leftMargin = std::max({metrics.horizontalAdvance(QStringLiteral("Number")),
                                       metrics.horizontalAdvance(QStringLiteral("Year")),
                                       metrics.horizontalAdvance(QStringLiteral("Age"))}) +
                             2 * pad;
    // Room on the right for the last year's label, centred on its tick.
    const qreal rightMargin = metrics.horizontalAdvance(QStringLiteral("0000")) / 2 + pad;
    const qreal top = area.top() + layout.lineHeight + pad;            // the axis title and the present mark
    const qreal bottom = area.bottom() - 2 * layout.lineHeight - pad;  // ages and years
    layout.plot = QRectF(QPointF(area.left() + leftMargin, top), QPointF(area.right() - rightMargin, bottom));
    // The strip of run numbers is one line plus a pad tall, across the plot's top; the graph
    // begins a pad below it and ends a pad above the plot's bottom.
    layout.strip =
        QRectF(layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.lineHeight + pad);
    layout.graph = QRectF(QPointF(layout.plot.left(), layout.strip.bottom() + pad),
                          QPointF(layout.plot.right(), layout.plot.bottom() - pad));
    layout.count = static_cast<int>(rows.size());
    layout.highestLevel = HighestLevel(rows);
    layout.firstAge = rows.empty() ? 0 : rows.front().age;
    // With no rows the column width is 0, which callers check before they divide by it.
    layout.yearWidth = layout.count > 0 ? layout.plot.width() / layout.count : 0;
    return layout;
}

}  // namespace

// `drawing.rows` is dereferenced and must be set. Nothing is painted when there are no rows or
// when the area leaves no room for the plot or graph.
void DrawLifeChart(QPainter& painter, const QRectF& area, const LifeChartDrawing& drawing) {
    const std::vector<YearReckoning>& rows = *drawing.rows;
    const QFontMetricsF metrics = painter.fontMetrics();
    const Layout layout = LayOut(area, metrics, rows);
    if (rows.empty() || layout.plot.width() <= 0 || layout.graph.height() <= 0) {
        return;
    }
    const auto lastAge = rows.back().age;
    const auto inChart = [&](int age) { return age >= layout.firstAge && age <= lastAge; };
    // The basic line width is a fourteenth of a line, rounded, and at least one unit; the step
    // line and present mark use twice this.
    const qreal thin = std::max<qreal>(1, std::round(layout.lineHeight / 14));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Bands: one per run, in alternating shades, each with its number where the band can hold it.
    painter.fillRect(layout.plot, kPaper);
    const QFont regularFont = painter.font();
    QFont boldFont = regularFont;
    boldFont.setBold(true);
    int shade = 0;
    // Each pass takes one run: j grows while the next row has the same number. Numbers 3, 3, 3, 5
    // at ages 0 to 3 give a band over ages 0 to 2, then a band over age 3 in the other shade.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1].number() == rows[i].number()) {
            ++j;
        }
        const QRectF band(QPointF(layout.x(rows[i].age), layout.plot.top()),
                          QPointF(layout.x(rows[j].age + 1), layout.plot.bottom()));
        painter.fillRect(band, kBandShades[shade]);
        const QString number = QString::number(rows[i].number());
        painter.setFont(boldFont);
        // Half a digit of room on either side, so that the numbers of two narrow runs never read as one.
        if (painter.fontMetrics().horizontalAdvance(number) * 2 <= band.width()) {
            painter.setPen(kAccentNavy);
            painter.drawText(QRectF(band.left(), layout.strip.top(), band.width(), layout.strip.height()),
                             Qt::AlignCenter, number);
        }
        shade = 1 - shade;
        i = j + 1;
    }
    painter.setFont(regularFont);

    // Faint grid lines at each number.
    painter.setPen(QPen(kGridColor, thin));
    // One grid line per level, the bottom and top levels included.
    for (int level = 0; level <= layout.highestLevel; ++level) {
        painter.drawLine(QPointF(layout.plot.left(), layout.y(level)),
                         QPointF(layout.plot.right(), layout.y(level)));
    }

    // The selected year.
    if (inChart(drawing.selectedAge)) {
        const QRectF column(QPointF(layout.x(drawing.selectedAge), layout.plot.top()),
                            QPointF(layout.x(drawing.selectedAge + 1), layout.plot.bottom()));
        painter.fillRect(column, kSelectionFill);
        if (drawing.focused) {
            painter.setPen(QPen(kAccentNavy, thin, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // The dotted frame is widened by one line width on each side, so it sits just outside
            // the filled column.
            painter.drawRect(column.adjusted(-thin, 0, thin, 0));
        }
    }

    // The step line.
    QPainterPath line;
    // Each year is a flat stroke across its column at its level; lineTo(start) draws the riser
    // from the previous year's level, so only the first year uses moveTo.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QPointF start(layout.x(rows[i].age), layout.y(Level(rows[i].number())));
        const QPointF end(layout.x(rows[i].age + 1), layout.y(Level(rows[i].number())));
        if (i == 0) {
            line.moveTo(start);
        } else {
            line.lineTo(start);
        }
        line.lineTo(end);
    }
    // Flat caps and mitre joins keep the corners of the steps square.
    painter.setPen(QPen(kAccentNavy, 2 * thin, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    // The present year, with its mark above the picture.
    if (inChart(drawing.presentAge)) {
        // The present line runs through the middle of its year's column and starts slightly above
        // the plot, reaching up toward the "Now" label.
        const qreal x = layout.x(drawing.presentAge) + layout.yearWidth / 2;
        painter.setPen(QPen(kPresentMark, 2 * thin));
        painter.drawLine(QPointF(x, layout.plot.top() - thin), QPointF(x, layout.plot.bottom()));
        const QString now = QStringLiteral("Now");
        const qreal width = metrics.horizontalAdvance(now);
        // "Now" is centred on the line but kept within the plot's left and right edges, so at
        // either end of the chart it does not spill into the margins.
        const qreal left = std::clamp(x - width / 2, layout.plot.left(), layout.plot.right() - width);
        painter.drawText(QRectF(left, area.top(), width, layout.lineHeight), Qt::AlignCenter, now);
    }
    // The frame is drawn last among the plot's parts, over the edges of the bands.
    painter.setPen(QPen(kAccentNavy, thin));
    painter.drawRect(layout.plot);

    // Axes: numbers on the left, ages and their years below.
    painter.setPen(drawing.textColor);
    const qreal pad = std::round(layout.lineHeight / 3);
    painter.drawText(QRectF(area.left(), area.top(), layout.plot.left() - area.left(), layout.lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Number"));
    // Every level is labelled when each one has a full line of height, otherwise every third. With
    // a graph 90 tall, highest level 9 and a line of 14, each level gets 10, so 0, 3, 6 and 9 are
    // labelled.
    const int numberStep = layout.graph.height() / layout.highestLevel >= layout.lineHeight ? 1 : 3;
    for (int level = 0; level <= layout.highestLevel; level += numberStep) {
        painter.drawText(QRectF(area.left(), layout.y(level) - layout.lineHeight / 2,
                                layout.plot.left() - area.left() - pad, layout.lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(LevelNumber(level)));
    }
    // With highest level 11 and a step of 3, the loop stops at level 9, and this adds the top
    // label, 22.
    if (layout.highestLevel % numberStep != 0) {  // 22, the top of a picture with master numbers
        painter.drawText(QRectF(area.left(), layout.y(layout.highestLevel) - layout.lineHeight / 2,
                                layout.plot.left() - area.left() - pad, layout.lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(LevelNumber(layout.highestLevel)));
    }
    // Half a pad below the plot; the years go one line further down.
    const qreal ageRow = layout.plot.bottom() + pad / 2;
    painter.drawText(QRectF(area.left(), ageRow, layout.plot.left() - area.left(), layout.lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Age"));
    painter.drawText(
        QRectF(area.left(), ageRow + layout.lineHeight, layout.plot.left() - area.left(), layout.lineHeight),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Year"));
    const qreal labelWidth = metrics.horizontalAdvance(QStringLiteral("00000"));
    for (const YearReckoning& row : rows) {
        // Only every tenth age and the last age get a tick and labels.
        if (row.age % kTickEvery != 0 && row.age != lastAge) {
            continue;
        }
        // A tick closer than one label width to the last age's tick is skipped, so its labels
        // cannot overlap the last ones.
        if (row.age != lastAge && layout.x(lastAge) - layout.x(row.age) < labelWidth) {
            continue;  // would run into the last year's label
        }
        const qreal x = layout.x(row.age) + layout.yearWidth / 2;
        painter.drawLine(QPointF(x, layout.plot.bottom()), QPointF(x, layout.plot.bottom() + pad / 2));
        painter.drawText(QRectF(x - labelWidth / 2, ageRow, labelWidth, layout.lineHeight), Qt::AlignCenter,
                         QString::number(row.age));
        painter.drawText(
            QRectF(x - labelWidth / 2, ageRow + layout.lineHeight, labelWidth, layout.lineHeight),
            Qt::AlignCenter, QString::number(row.year));
    }
    painter.restore();
}

LifeChartPicture::LifeChartPicture(QWidget* parent) : QWidget(parent) {
    // StrongFocus lets Tab and clicks give the widget focus, which the arrow, Home and End keys
    // need.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(QStringLiteral("Life chart picture"));
}

// updateGeometry is called because both size hints depend on the number of rows. The selected age
// is kept as it was.
void LifeChartPicture::setChart(std::vector<YearReckoning> rows, int presentAge) {
    m_rows = std::move(rows);
    m_presentAge = presentAge;
    updateGeometry();
    describe();
    update();
}

// Does nothing while there are no rows. The age is clamped, and the widget repaints and
// re-describes itself only when the age really changes.
void LifeChartPicture::setSelectedAge(int age) {
    if (m_rows.empty()) {
        return;
    }
    age = std::clamp(age, m_rows.front().age, m_rows.back().age);
    if (age != m_selectedAge) {
        m_selectedAge = age;
        describe();
        update();
    }
}

// Rebuilds the same layout that painting uses, then rounds outward to whole pixels and clips the
// result to the widget.
QRect LifeChartPicture::ageColumn(int age) const {
    if (m_rows.empty() || age < m_rows.front().age || age > m_rows.back().age) {
        return {};
    }
    const Layout layout = LayOut(QRectF(rect()), QFontMetricsF(font()), m_rows);
    return QRectF(QPointF(layout.x(age), layout.plot.top()), QPointF(layout.x(age + 1), layout.plot.bottom()))
        .toAlignedRect()
        .intersected(rect());
}

// Natural width: the axis captions plus a digit's width per year, at least 6 pixels each. Without
// rows it allows for kLifeChartLastAge + 1 years. The height is fifteen lines.
QSize LifeChartPicture::sizeHint() const {
    const QFontMetrics metrics(font());
    const int years = m_rows.empty() ? kLifeChartLastAge + 1 : static_cast<int>(m_rows.size());
    const int width = metrics.horizontalAdvance(QStringLiteral("Number00000")) +
                      years * std::max(6, metrics.horizontalAdvance(QLatin1Char('0')));
    return {width, metrics.height() * 15};
}

QSize LifeChartPicture::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const int years = m_rows.empty() ? kLifeChartLastAge + 1 : static_cast<int>(m_rows.size());
    // Room for a year's label every ten years.
    const int yearWidth = (metrics.horizontalAdvance(QStringLiteral("00000")) + kTickEvery - 1) / kTickEvery;
    const int width = metrics.horizontalAdvance(QStringLiteral("Number00000")) + years * yearWidth;
    return {width, metrics.height() * 9};
}

void LifeChartPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    LifeChartDrawing drawing;
    drawing.rows = &m_rows;
    drawing.presentAge = m_presentAge;
    drawing.selectedAge = m_selectedAge;
    // The focus frame is drawn only while the widget has focus, so focusInEvent and focusOutEvent
    // repaint.
    drawing.focused = hasFocus();
    drawing.textColor = palette().color(QPalette::WindowText);
    DrawLifeChart(painter, QRectF(rect()), drawing);
}

void LifeChartPicture::mousePressEvent(QMouseEvent* event) {
    // Other buttons, or clicks on an empty chart, go to QWidget's handler.
    if (event->button() != Qt::LeftButton || m_rows.empty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Layout layout = LayOut(QRectF(rect()), QFontMetricsF(font()), m_rows);
    // yearWidth can be 0 or less when the widget is too narrow for a plot.
    if (layout.yearWidth <= 0) {
        return;
    }
    // With x 100, plot.left 60 and yearWidth 8 the offset is 5. Clicks in the margins are clamped
    // to the first or the last year.
    const int offset =
        static_cast<int>(std::floor((event->position().x() - layout.plot.left()) / layout.yearWidth));
    pick(layout.firstAge + std::clamp(offset, 0, layout.count - 1));
}

void LifeChartPicture::keyPressEvent(QKeyEvent* event) {
    if (m_rows.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        // With no selection yet (-1), Left asks for -2 and Right for 0, and pick clamps either to
        // the chart's range.
        case Qt::Key_Left:
            pick(m_selectedAge - 1);
            break;
        case Qt::Key_Right:
            pick(m_selectedAge + 1);
            break;
        case Qt::Key_Home:
            pick(m_rows.front().age);
            break;
        case Qt::Key_End:
            pick(m_rows.back().age);
            break;
        default:
            // Unhandled keys go on to QWidget, so Tab and other shortcuts still work.
            QWidget::keyPressEvent(event);
    }
}

void LifeChartPicture::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void LifeChartPicture::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Emits the clamped age, and emits it even when the selection did not change.
void LifeChartPicture::pick(int age) {
    setSelectedAge(age);
    emit ageSelected(m_selectedAge);
}

// Builds the accessible description from the present year, its run, and the selected year once
// there is one.
void LifeChartPicture::describe() {
    if (m_rows.empty()) {
        setAccessibleDescription({});
        return;
    }
    // Clamps the age into the chart and indexes by its distance from the first age, so every
    // lookup returns a row.
    const auto rowAt = [this](int age) -> const YearReckoning& {
        return m_rows[static_cast<std::size_t>(std::clamp(age, m_rows.front().age, m_rows.back().age) -
                                               m_rows.front().age)];
    };
    const YearReckoning& present = rowAt(m_presentAge);
    // When the present age lies outside the chart, the clamped row is the chart's nearest end:
    // present age 95 on a chart ending at 90 describes age 90 with the "outside the chart"
    // wording.
    const bool presentInChart = present.age == m_presentAge;
    QString text = presentInChart ? QStringLiteral("The number now, at age %1 in %2, is %3")
                                  : QStringLiteral(
                                        "The present year is outside the chart; at age %1 in %2 the "
                                        "number is %3");
    text = text.arg(present.age).arg(present.year).arg(present.number());
    text += QStringLiteral(", in a run from age %1 to %2, %3 to %4.")
                .arg(present.runFirstAge)
                .arg(present.runLastAge)
                .arg(rowAt(present.runFirstAge).year)
                .arg(rowAt(present.runLastAge).year);
    if (m_selectedAge >= 0) {
        const YearReckoning& selected = rowAt(m_selectedAge);
        text += QStringLiteral(" Selected: age %1 in %2, number %3.")
                    .arg(selected.age)
                    .arg(selected.year)
                    .arg(selected.number());
    }
    setAccessibleDescription(text);
}

}  // namespace qx
