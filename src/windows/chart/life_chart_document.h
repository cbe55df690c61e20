#pragma once
// The life chart on paper: header, picture and the whole table, page after page. Printing and the PDF file
// share this drawing.

#include <QPageSize>
#include <QString>
#include <functional>
#include <vector>

#include "essence/life_chart.h"

class QPainter;
class QRect;

namespace qx {

struct LifeChartDocument {
    const LifeChart* chart = nullptr;
    int presentAge = -1;
};

// Letter where the user's locale measures in inches (US customary units), A4 everywhere else.
QPageSize::PageSizeId LocalePaperSize();

// Paints the document into `page` (device coordinates, the painter's origin at its top-left); `newPage`
// starts the next page and answers false when the device cannot.
void PaintLifeChartDocument(QPainter& painter, const QRect& page, const std::function<bool()>& newPage,
                            const LifeChartDocument& document);

}  // namespace qx
