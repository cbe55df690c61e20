/*
 * Window around one life chart. It holds a LifeChart (the typed input, the rules and the reckoned
 * rows) and the present age, and showChart reckons both again and passes them to the picture and
 * the table. The table's current row and the picture's selection are kept in step: selectAge moves
 * the table's current row and showAge updates the picture and the explanation beside them. CSV and
 * PDF saving run through writeFile, which reports failures. Printing and the print preview share
 * paintDocument, and both PDF and paper are drawn by PaintLifeChartDocument on the locale's paper
 * size. The window deletes itself when closed.
 */
#include "windows/chart/life_chart_window.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "build_config.h"
#include "essence/life_chart_text.h"
#include "files/safe_write.h"
#include "ui_life_chart_window.h"
#include "windows/common/file_choice.h"
#include "windows/common/look.h"
#include "windows/common/message_box.h"
#include "windows/common/person_name.h"
#include "windows/common/qt_text.h"

namespace qx {

namespace {

// The PDF is drawn at 300 dots per inch on pages with 15 mm margins on all four sides.
constexpr int kPdfResolution = 300;
constexpr qreal kPageMarginMm = 15;

// Name labels show the whole name in their tooltip; a long name may run past the label's end but never makes
// the window wider.
void ShowName(QLabel* label, const QString& text) {
    const QString oneLine = OneLine(text);
    label->setText(oneLine);
    label->setToolTip(oneLine);
    // The Ignored horizontal policy stops the label's text width from raising the window's minimum
    // width.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

}  // namespace

// m_chart starts with empty rows; showChart reckons them and sets m_presentAge before anything
// below reads either.
LifeChartWindow::LifeChartWindow(EssenceInput input, const Rules& rules, Clock clock, QWidget* parent)
    : QMainWindow(parent),
      m_ui(std::make_unique<Ui::LifeChartWindow>()),
      m_clock(std::move(clock)),
      m_chart{std::move(input), rules, {}} {
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(QX_APP_TITLE " - Life Chart"));
    UseClassicFontSize(this);

    ShowName(m_ui->lblFirstName, FromUtf16(m_chart.input.firstName));
    ShowName(m_ui->lblMiddleName, FromUtf16(m_chart.input.middleName));
    ShowName(m_ui->lblLastName, FromUtf16(m_chart.input.lastName));

    UseReadingColours(*m_ui->table);
    UseReadingColours(*m_ui->details);
    showChart();
    m_ui->splitter->setStretchFactor(0, 3);
    m_ui->splitter->setStretchFactor(1, 2);
    m_ui->pageLayout->setStretch(2, 1);

    setTabOrder(m_ui->picture, m_ui->table);
    setTabOrder(m_ui->table, m_ui->details);

    // Only the row is used. showAge updates the picture and the explanation without touching the
    // table, so this handler does not move the current cell again.
    connect(m_ui->table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_chart.rows.size())) {
            showAge(m_chart.rows[static_cast<std::size_t>(row)].age);
        }
    });
    // A click or key in the picture moves the table through selectAge. The table's signal then
    // calls showAge, which finds the picture already at that age.
    connect(m_ui->picture, &LifeChartPicture::ageSelected, this, &LifeChartWindow::selectAge);
    connect(m_ui->actionSavePdf, &QAction::triggered, this, &LifeChartWindow::askAndSavePdf);
    connect(m_ui->actionSaveCsv, &QAction::triggered, this, &LifeChartWindow::askAndSaveCsv);
    connect(m_ui->actionPrint, &QAction::triggered, this, &LifeChartWindow::print);
    connect(m_ui->actionPrintPreview, &QAction::triggered, this, &LifeChartWindow::printPreview);
    connect(m_ui->actionClose, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->actionCopy, &QAction::triggered, this, &LifeChartWindow::copySelectedRows);
    connect(m_ui->actionRules, &QAction::triggered, this, &LifeChartWindow::rulesRequested);

    // The present age is clamped by selectAge, so a present year outside the chart selects its
    // nearest end.
    selectAge(m_presentAge);
    m_ui->table->setFocus();

    // Sized from the text: the picture at its natural width; at least six rows of the table, and twelve at
    // first, which leaves the explanation room beside them.
    const QFontMetrics metrics(font());
    // Six rows at the table's default row height; the minimum height also includes the header.
    const int tableRows = m_ui->table->verticalHeader()->defaultSectionSize() * 6;
    m_ui->table->setMinimumHeight(m_ui->table->horizontalHeader()->sizeHint().height() + tableRows);
    m_ui->details->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 20);
    // The days of a year of life are wider than a year: room for them at first, so that no column hides.
    const QTableWidgetItem* firstDays = m_ui->table->item(0, 0);
    // Applies only under the birthday rule and when the table has a first cell. Example: days text
    // 150 wide, line height 14 and minimum section 60 give (150 + 14 - 60) * 5 / 3 = 173 extra
    // pixels.
    const int daysWidth =
        m_chart.rules.age == AgeRule::Birthday && firstDays
            ? std::max(0, QFontMetrics(m_ui->table->font()).horizontalAdvance(firstDays->text()) +
                              metrics.height() - m_ui->table->horizontalHeader()->minimumSectionSize()) *
                  5 / 3
            : 0;
    resize(std::max(minimumSizeHint().width(), m_ui->picture->sizeHint().width() + 2 * metrics.height()) +
               daysWidth,
           minimumSizeHint().height() + 2 * tableRows);
}

LifeChartWindow::~LifeChartWindow() = default;

void LifeChartWindow::setRules(const Rules& rules) {
    // Equal rules keep everything as it is. Otherwise the selected age is read before showChart
    // replaces the table's rows, and it is selected again afterwards.
    if (rules == m_chart.rules) {
        return;
    }
    const int selected = selectedAge();
    m_chart.rules = rules;
    showChart();
    selectAge(selected);
}

// Reckons the chart under its rules and shows it: the rules and the date of birth in the header, the
// picture, the table; the explanation follows the selection.
void LifeChartWindow::showChart() {
    const bool byBirthday = m_chart.rules.age == AgeRule::Birthday;
    const Date& born = m_chart.input.born;
    m_ui->lblBirthYearCaption->setText(byBirthday ? QStringLiteral("Date of birth")
                                                  : QStringLiteral("Year of birth"));
    ShowName(m_ui->lblBirthYear, byBirthday ? FromUtf8(LongDateText(born)) : QString::number(born.year));
    m_ui->lblRules->setText(QStringLiteral("Rules: ") + FromUtf8(RulesSummary(m_chart.rules)));

    // The labels above are set from the input and rules, which the new chart is built from as
    // well.
    m_chart = ComputeLifeChart(m_chart.input, m_chart.rules);
    // The present age is computed from today's date according to the window's clock.
    m_presentAge = PresentAge(m_chart, ToDate(Today(m_clock)));
    m_ui->picture->setChart(m_chart.rows, m_presentAge);
    fillTable();
}

void LifeChartWindow::fillTable() {
    QTableWidget* table = m_ui->table;
    // Blocking signals keeps currentCellChanged from firing while rows are replaced.
    const QSignalBlocker quiet(table);  // the rows are replaced whole; the caller selects again
    QStringList titles;
    for (const std::string_view title : LifeChartColumns(m_chart.rules)) {
        titles << FromUtf8(title);
    }
    table->setColumnCount(static_cast<int>(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setRowCount(static_cast<int>(m_chart.rows.size()));
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() * 3 / 2);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Each column is at least as wide as "Number" plus a line height, and the table's minimum
    // width allows every column that width plus the scroll bar and frame.
    table->horizontalHeader()->setMinimumSectionSize(
        QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("Number")) +
        QFontMetrics(table->font()).height());
    // Every column readable without scrolling sideways.
    table->setMinimumWidth(table->horizontalHeader()->minimumSectionSize() * table->columnCount() +
                           table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth());
    const auto item = [](const QString& text) {
        auto* cell = new QTableWidgetItem(text);
        cell->setTextAlignment(Qt::AlignCenter);
        // Cells can be selected but not edited.
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        return cell;
    };
    for (std::size_t i = 0; i < m_chart.rows.size(); ++i) {
        const auto cells = LifeChartCells(m_chart, m_chart.rows[i]);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            table->setItem(static_cast<int>(i), static_cast<int>(c), item(QString::fromStdString(cells[c])));
        }
    }
    // The days of a year of life need their width (the table scrolls sideways where the window is narrow);
    // the other columns share what is left.
    table->horizontalHeader()->setSectionResizeMode(
        0, m_chart.rules.age == AgeRule::Birthday ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
}

void LifeChartWindow::showAge(int age) {
    m_ui->picture->setSelectedAge(age);
    const auto it = std::find_if(m_chart.rows.begin(), m_chart.rows.end(),
                                 [age](const YearReckoning& r) { return r.age == age; });
    // The explanation stays as it was when no row has this age.
    if (it != m_chart.rows.end()) {
        m_ui->details->setPlainText(QString::fromStdString(LifeChartExplanation(m_chart, *it)));
    }
}

void LifeChartWindow::selectAge(int age) {
    if (m_chart.rows.empty()) {
        return;
    }
    age = std::clamp(age, m_chart.rows.front().age, m_chart.rows.back().age);
    // The row index is the age's distance from the first age.
    const int row = age - m_chart.rows.front().age;
    QTableWidget* table = m_ui->table;
    // The current cell may already be this row, and then no signal fires, so showAge is called
    // directly below.
    table->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollToItem(table->item(row, 0), QAbstractItemView::PositionAtCenter);
    showAge(age);
}

int LifeChartWindow::selectedAge() const {
    const int row = m_ui->table->currentRow();
    // Answers -1 while the table has no current row.
    if (row < 0 || row >= static_cast<int>(m_chart.rows.size())) {
        return -1;
    }
    return m_chart.rows[static_cast<std::size_t>(row)].age;
}

void LifeChartWindow::copySelectedRows() {
    QList<int> selected;
    // selectedRows lists only fully selected rows; they are sorted below so the copied text
    // follows the chart's order.
    for (const QModelIndex& index : m_ui->table->selectionModel()->selectedRows()) {
        selected.append(index.row());
    }
    if (selected.isEmpty() && m_ui->table->currentRow() >= 0) {
        selected.append(m_ui->table->currentRow());
    }
    std::sort(selected.begin(), selected.end());
    std::vector<YearReckoning> rows;
    for (const int row : selected) {
        rows.push_back(m_chart.rows[static_cast<std::size_t>(row)]);
    }
    QApplication::clipboard()->setText(QString::fromStdString(LifeChartTabText(m_chart, rows)));
}

LifeChartDocument LifeChartWindow::document() const {
    // The pointer refers to this window's chart and is valid only while the window lives and until
    // showChart replaces the chart.
    return {&m_chart, m_presentAge};
}

bool LifeChartWindow::writeFile(const QString& path, const std::optional<QByteArray>& content) {
    // No content means the PDF could not be drawn. An empty text from WriteFileWhole is taken as
    // success.
    const QString failure = content ? WriteFileWhole(path, *content, FileAccess::AsUsual)
                                    : QStringLiteral("the chart could not be drawn");
    if (!failure.isEmpty()) {
        MessageBox::show(this, QMessageBox::Warning,
                         QStringLiteral("The life chart could not be saved to \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(path), failure));
    }
    return failure.isEmpty();
}

bool LifeChartWindow::saveCsv(const QString& path) {
    return writeFile(path, QByteArray::fromStdString(LifeChartCsv(m_chart)));
}

// Writes the whole PDF into memory, so the file is written only after drawing has succeeded.
// Either painter failure gives no bytes.
std::optional<QByteArray> LifeChartWindow::pdfBytes() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(LocalePaperSize()), QPageLayout::Portrait,
                                     QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(documentTitle());
    writer.setCreator(QStringLiteral(QX_APP_TITLE));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return std::nullopt;
    }
    // The page rectangle is the printable area in device pixels, with its origin at the painter's
    // top-left.
    const QRect page(QPoint(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
    PaintLifeChartDocument(
        painter, page, [&writer] { return writer.newPage(); }, document());
    if (!painter.end()) {
        return std::nullopt;
    }
    return buffer.data();
}

bool LifeChartWindow::savePdf(const QString& path) {
    return writeFile(path, pdfBytes());
}

// Used both by print and by the preview's paintRequested, which can ask for the pages more than
// once.
void LifeChartWindow::paintDocument(QPrinter* printer) {
    QPainter painter;
    if (!painter.begin(printer)) {
        MessageBox::show(this, QMessageBox::Warning, QStringLiteral("The life chart could not be printed."));
        return;
    }
    const QRect page(QPoint(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    PaintLifeChartDocument(
        painter, page, [printer] { return printer->newPage(); }, document());
    painter.end();
}

void LifeChartWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    // The locale's paper is only the starting choice; the print dialog may change it.
    printer.setPageSize(QPageSize(LocalePaperSize()));
    printer.setDocName(documentTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        paintDocument(&printer);
    }
}

void LifeChartWindow::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(LocalePaperSize()));
    printer.setDocName(documentTitle());
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &LifeChartWindow::paintDocument);
    preview.exec();
}

void LifeChartWindow::placeOver(const QWidget* opener) {
    PlaceOver(*this, opener);
}

QString LifeChartWindow::personName() const {
    return FullName(FromUtf16(m_chart.input.firstName), FromUtf16(m_chart.input.middleName),
                    FromUtf16(m_chart.input.lastName));
}

QString LifeChartWindow::documentTitle() const {
    return personName() + QStringLiteral(" - Life Chart");
}

// Suggests the person's name plus " - life chart." and the type's ending, passed through
// FileNameFrom. A cancelled dialog saves nothing, and the save function reports its own failure.
void LifeChartWindow::askAndSave(const QString& caption, const FileType& type,
                                 const std::function<bool(const QString&)>& save) {
    const QString name = personName() + QStringLiteral(" - life chart.") + type.ending;
    const std::optional<SaveTarget> target = AskSaveTarget(this, caption, FileNameFrom(name), {type});
    if (target) {
        save(target->path);
    }
}

void LifeChartWindow::askAndSavePdf() {
    askAndSave(QStringLiteral("Save as PDF"), {QStringLiteral("PDF files"), QStringLiteral("pdf")},
               [this](const QString& path) { return savePdf(path); });
}

void LifeChartWindow::askAndSaveCsv() {
    askAndSave(QStringLiteral("Save as CSV"), {QStringLiteral("CSV files"), QStringLiteral("csv")},
               [this](const QString& path) { return saveCsv(path); });
}

}  // namespace qx
