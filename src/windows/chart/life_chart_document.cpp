/*
 * Paints the life chart for paper: a header of captions and typed values, the picture from
 * DrawLifeChart at full page width, then the table, whose rows flow down the page and onto further
 * pages. Every vertical position is kept in one running `y` in device units, and every size is
 * derived from the body font's line height, so the layout scales with the device resolution. Cells
 * turns the UTF-8 texts into QStrings and PaintRow lays a row out from fixed column shares. The
 * window's printing and PDF saving both call PaintLifeChartDocument, each with its own device and
 * page-break callback, and both take their paper size from LocalePaperSize.
 */
#include "windows/chart/life_chart_document.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRect>
#include <array>

#include "essence/life_chart_text.h"
#include "windows/chart/life_chart_picture.h"
#include "windows/common/look.h"
#include "windows/common/qt_text.h"

namespace qx {

namespace {

// Share of the table's width per column.
constexpr std::array<qreal, 7> kColumnShares = {0.16, 0.12, 0.15, 0.15, 0.15, 0.13, 0.14};
// The same where the first column holds the days of a year of life.
constexpr std::array<qreal, 7> kColumnSharesWithDays = {0.34, 0.08, 0.12, 0.12, 0.12, 0.11, 0.11};

// Copies any range of UTF-8 texts into a list of QStrings, keeping their order.
template <typename Texts>
QStringList Cells(const Texts& texts) {
    QStringList cells;
    for (const auto& text : texts) {
        cells << FromUtf8(text);
    }
    return cells;
}

// Draws one row left to right, each cell centred in its share of `width`; `shares` has seven
// entries, so a row may have at most seven cells. In columns 2 to 4 a cell is split at its first
// space: with a column from 0 to 100 and a '0' six units wide, the gap is 3, so "N" is
// right-aligned in 0 to 47 and "5" left-aligned in 53 to 100.
void PaintRow(QPainter& painter, qreal left, qreal top, qreal width, qreal height, const QStringList& cells,
              const std::array<qreal, 7>& shares) {
    for (int c = 0; c < cells.size(); ++c) {
        const qreal columnWidth = width * shares[static_cast<std::size_t>(c)];
        const QRectF cellRect(left, top, columnWidth, height);
        const bool letterColumn = c >= 2 && c <= 4;
        const qsizetype space = letterColumn ? cells[c].indexOf(QLatin1Char(' ')) : -1;
        if (space < 0) {
            painter.drawText(cellRect, Qt::AlignCenter | Qt::TextSingleLine, cells[c]);
        } else {
            // A letter and its value, such as "N 5", apart by more than a space so that text taken from the
            // page keeps them apart.
            const qreal gap = painter.fontMetrics().horizontalAdvance(QLatin1Char('0')) / 2.0;
            QRectF before = cellRect;
            before.setRight(cellRect.center().x() - gap);
            QRectF after = cellRect;
            after.setLeft(cellRect.center().x() + gap);
            painter.drawText(before, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                             cells[c].left(space));
            painter.drawText(after, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             cells[c].mid(space + 1));
        }
        // Each column starts where the previous one ended; rounding in the shares can leave the
        // last edge slightly off `left + width`.
        left += columnWidth;
    }
}

}  // namespace

// Only the US customary system gives Letter; the default QLocale is used, so a UK locale
// (ImperialUKSystem) still gets A4.
QPageSize::PageSizeId LocalePaperSize() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

// `document.chart` is dereferenced without a check and must point to a chart. save() and restore()
// leave the caller's pen and font as they were.
void PaintLifeChartDocument(QPainter& painter, const QRect& page, const std::function<bool()>& newPage,
                            const LifeChartDocument& document) {
    const LifeChart& chart = *document.chart;
    const std::vector<YearReckoning>& rows = chart.rows;
    const bool byBirthday = chart.rules.age == AgeRule::Birthday;
    painter.save();
    painter.setPen(kDarkInk);

    QFont body = painter.font();
    body.setPointSizeF(10);
    QFont bold = body;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(16);

    // Header: title, the names as typed (cut short when they do not fit the line), the year or date of birth
    // and the rules.
    qreal y = page.top();
    painter.setFont(title);
    painter.drawText(QRectF(page.left(), y, page.width(), painter.fontMetrics().height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Life Chart"));
    // The title takes its own line height plus 0.4 of it as space before the header.
    y += painter.fontMetrics().height() * 1.4;
    painter.setFont(body);
    const qreal line = painter.fontMetrics().height();
    const QFontMetricsF metrics = painter.fontMetrics();
    // Every value starts at one fixed column measured from this caption plus two spaces, so the
    // values line up whatever the caption.
    const qreal captionWidth = metrics.horizontalAdvance(QStringLiteral("Year of birth:  "));
    const std::array<std::pair<QString, QString>, 5> header = {{
        {QStringLiteral("First name:"), FromUtf16(chart.input.firstName)},
        {QStringLiteral("Middle name:"), FromUtf16(chart.input.middleName)},
        {QStringLiteral("Last name:"), FromUtf16(chart.input.lastName)},
        byBirthday ? std::pair{QStringLiteral("Date of birth:"), FromUtf8(LongDateText(chart.input.born))}
                   : std::pair{QStringLiteral("Year of birth:"), QString::number(chart.input.born.year)},
        {QStringLiteral("Rules:"), FromUtf8(RulesSummary(chart.rules))},
    }};
    for (const auto& [caption, value] : header) {
        painter.setFont(body);
        painter.drawText(QRectF(page.left(), y, captionWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                         caption);
        painter.setFont(bold);
        // OneLine and eliding keep a value on a single line that stops at the page's right edge,
        // however long the typed name.
        const QString shown =
            painter.fontMetrics().elidedText(OneLine(value), Qt::ElideRight, page.width() - captionWidth);
        painter.drawText(QRectF(page.left() + captionWidth, y, page.width() - captionWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter, shown);
        y += line;
    }
    y += line;

    // The picture, as wide as the page.
    painter.setFont(body);
    LifeChartDrawing drawing;
    drawing.rows = &rows;
    drawing.presentAge = document.presentAge;
    const qreal pictureHeight = line * 16;
    // `selectedAge` stays -1 and `focused` false, so paper shows no selected year and no focus
    // frame.
    DrawLifeChart(painter, QRectF(page.left(), y, page.width(), pictureHeight), drawing);
    y += pictureHeight + line;

    // The table, its header repeated on every page.
    const qreal rowHeight = line * 1.3;
    const std::array<qreal, 7>& shares = byBirthday ? kColumnSharesWithDays : kColumnShares;
    const qreal width = page.width();
    // Captures `y` by reference and advances it past the header row and its rule, then leaves the
    // body font and dark pen set for the data rows.
    const auto paintTableHeader = [&] {
        painter.setFont(bold);
        PaintRow(painter, page.left(), y, width, rowHeight, Cells(LifeChartColumns(chart.rules)), shares);
        y += rowHeight;
        // The rule is a fourteenth of a line thick but never under one device unit.
        painter.setPen(QPen(kAccentNavy, std::max<qreal>(1, line / 14)));
        painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
        painter.setPen(kDarkInk);
        painter.setFont(body);
    };
    paintTableHeader();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row that would cross the bottom edge starts a new page first; when the device refuses,
        // the loop stops and the remaining rows are dropped, while what is already painted stays.
        if (y + rowHeight > page.bottom()) {
            if (!newPage()) {
                break;
            }
            // Continuation pages hold only the table: the title, header and picture are not
            // repeated.
            y = page.top();
            paintTableHeader();
        }
        // Every second row (indices 1, 3, 5, ...) gets the printed stripe behind its text.
        if (i % 2 == 1) {
            painter.fillRect(QRectF(page.left(), y, width, rowHeight), kPrintedStripe);
        }
        PaintRow(painter, page.left(), y, width, rowHeight, Cells(LifeChartCells(chart, rows[i])), shares);
        y += rowHeight;
    }
    painter.restore();
}

}  // namespace qx
