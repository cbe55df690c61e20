#include "windows/chart/life_chart_window.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <algorithm>

#include "build_config.h"
#include "essence/life_chart_text.h"
#include "ui_life_chart_window.h"
#include "windows/common/look.h"
#include "windows/common/message_box.h"
#include "windows/common/qt_text.h"

namespace qx {

namespace {

constexpr int kPdfResolution = 300;
constexpr qreal kPageMarginMm = 15;

LifeChartNames NamesOf(const LifeChartInput& input) {
    return {Utf16View(input.firstName), Utf16View(input.middleName), Utf16View(input.lastName)};
}

// Name labels show the whole name in their tooltip; a long name may run past the label's end but never makes
// the window wider.
void ShowName(QLabel* label, const QString& text) {
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    label->setText(oneLine);
    label->setToolTip(oneLine);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

}  // namespace

LifeChartWindow::LifeChartWindow(const LifeChartInput& input, const QDate& today, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::LifeChartWindow>()), m_input(input) {
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(QX_APP_TITLE " - Life Chart"));
    UseClassicFontSize(this);

    ShowName(m_ui->lblFirstName, input.firstName);
    ShowName(m_ui->lblMiddleName, input.middleName);
    ShowName(m_ui->lblLastName, input.lastName);
    ShowName(m_ui->lblBirthYear, QString::number(input.birthYear));

    m_rows = ComputeLifeChart(Utf16View(input.firstName), Utf16View(input.middleName),
                              Utf16View(input.lastName), input.birthYear);
    // Any year of birth at all, even one no calendar would give, leaves the present age in range.
    m_presentAge = static_cast<int>(
        std::clamp<qint64>(qint64(today.year()) - input.birthYear, -1, kLifeChartLastAge + 1));
    m_ui->picture->setChart(m_rows, m_presentAge);

    // The table and the explanation are for reading: navy text on the palest blues of the house colours
    // (white on the window's light blue is too faint for rows of figures), and a navy selection.
    for (QWidget* box : {static_cast<QWidget*>(m_ui->table), static_cast<QWidget*>(m_ui->details)}) {
        QPalette palette = box->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, kReadingBase);
            palette.setColor(group, QPalette::AlternateBase, kReadingAlternateBase);
            palette.setColor(group, QPalette::Text, kReadingInk);
            palette.setColor(group, QPalette::Button, kReadingHeader);
            palette.setColor(group, QPalette::ButtonText, kReadingInk);
            palette.setColor(group, QPalette::WindowText, kReadingInk);
            palette.setColor(group, QPalette::Highlight, kAccentNavy);
            palette.setColor(group, QPalette::HighlightedText, kLightInk);
        }
        box->setPalette(palette);
    }
    fillTable();
    m_ui->splitter->setStretchFactor(0, 3);
    m_ui->splitter->setStretchFactor(1, 2);
    m_ui->pageLayout->setStretch(2, 1);

    setTabOrder(m_ui->picture, m_ui->table);
    setTabOrder(m_ui->table, m_ui->details);

    connect(m_ui->table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_rows.size())) {
            showAge(m_rows[static_cast<std::size_t>(row)].age);
        }
    });
    connect(m_ui->picture, &LifeChartPicture::ageSelected, this, &LifeChartWindow::selectAge);
    connect(m_ui->actionSavePdf, &QAction::triggered, this, &LifeChartWindow::askAndSavePdf);
    connect(m_ui->actionSaveCsv, &QAction::triggered, this, &LifeChartWindow::askAndSaveCsv);
    connect(m_ui->actionPrint, &QAction::triggered, this, &LifeChartWindow::print);
    connect(m_ui->actionPrintPreview, &QAction::triggered, this, &LifeChartWindow::printPreview);
    connect(m_ui->actionClose, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->actionCopy, &QAction::triggered, this, &LifeChartWindow::copySelectedRows);

    selectAge(m_presentAge);
    m_ui->table->setFocus();

    // Sized from the text: the picture at its natural width; at least six rows of the table, and twelve at
    // first, which leaves the explanation room beside them.
    const QFontMetrics metrics(font());
    const int tableRows = m_ui->table->verticalHeader()->defaultSectionSize() * 6;
    m_ui->table->setMinimumHeight(m_ui->table->horizontalHeader()->sizeHint().height() + tableRows);
    m_ui->details->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 30);
    resize(std::max(minimumSizeHint().width(), m_ui->picture->sizeHint().width() + 2 * metrics.height()),
           minimumSizeHint().height() + 2 * tableRows);
}

LifeChartWindow::~LifeChartWindow() = default;

void LifeChartWindow::fillTable() {
    QTableWidget* table = m_ui->table;
    QStringList titles;
    for (const std::string_view title : kLifeChartColumns) {
        titles << QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    }
    table->setColumnCount(static_cast<int>(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setRowCount(static_cast<int>(m_rows.size()));
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() * 3 / 2);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setMinimumSectionSize(
        QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("Number")) +
        QFontMetrics(table->font()).height());
    // Every column readable without scrolling sideways.
    table->setMinimumWidth(table->horizontalHeader()->minimumSectionSize() * table->columnCount() +
                           table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth());
    const auto item = [](const QString& text) {
        auto* cell = new QTableWidgetItem(text);
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        return cell;
    };
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const std::array<std::string, 7> cells = LifeChartCells(m_rows[i]);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            table->setItem(static_cast<int>(i), static_cast<int>(c), item(QString::fromStdString(cells[c])));
        }
    }
}

void LifeChartWindow::showAge(int age) {
    m_ui->picture->setSelectedAge(age);
    const auto it =
        std::find_if(m_rows.begin(), m_rows.end(), [age](const LifeChartRow& r) { return r.age == age; });
    if (it != m_rows.end()) {
        m_ui->details->setPlainText(QString::fromStdString(LifeChartExplanation(NamesOf(m_input), *it)));
    }
}

void LifeChartWindow::selectAge(int age) {
    if (m_rows.empty()) {
        return;
    }
    age = std::clamp(age, m_rows.front().age, m_rows.back().age);
    const int row = age - m_rows.front().age;
    QTableWidget* table = m_ui->table;
    table->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollToItem(table->item(row, 0), QAbstractItemView::PositionAtCenter);
    showAge(age);
}

int LifeChartWindow::selectedAge() const {
    const int row = m_ui->table->currentRow();
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return -1;
    }
    return m_rows[static_cast<std::size_t>(row)].age;
}

void LifeChartWindow::copySelectedRows() {
    QList<int> selected;
    for (const QModelIndex& index : m_ui->table->selectionModel()->selectedRows()) {
        selected.append(index.row());
    }
    if (selected.isEmpty() && m_ui->table->currentRow() >= 0) {
        selected.append(m_ui->table->currentRow());
    }
    std::sort(selected.begin(), selected.end());
    std::vector<LifeChartRow> rows;
    for (const int row : selected) {
        rows.push_back(m_rows[static_cast<std::size_t>(row)]);
    }
    QApplication::clipboard()->setText(QString::fromStdString(LifeChartTabText(rows)));
}

LifeChartDocument LifeChartWindow::document() const {
    return {&m_input, &m_rows, m_presentAge};
}

bool LifeChartWindow::writeFile(const QString& path, const std::optional<QByteArray>& content) {
    QSaveFile file(path);
    // Unbuffered: a short write (a full disk) must show here; a buffered flush drops what does not fit and
    // still reports success.
    bool written = content.has_value() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < content->size();) {
        const qint64 n = file.write(content->constData() + done, content->size() - done);
        written = n > 0;
        done += n;
    }
    if (written) {
        written = file.commit();
    } else {
        file.cancelWriting();
    }
    if (!written) {
        const QString reason = !content                       ? QStringLiteral("the chart could not be drawn")
                               : file.errorString().isEmpty() ? QStringLiteral("unknown error")
                                                              : file.errorString();
        MessageBox::show(this, QMessageBox::Warning,
                         QStringLiteral("The life chart could not be saved to \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(path), reason));
    }
    return written;
}

bool LifeChartWindow::saveCsv(const QString& path) {
    return writeFile(path, QByteArray::fromStdString(LifeChartCsv(NamesOf(m_input), m_rows)));
}

std::optional<QByteArray> LifeChartWindow::pdfBytes() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(LocalePaperSize()), QPageLayout::Portrait,
                                     QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Life Chart"));
    writer.setCreator(QStringLiteral(QX_APP_TITLE));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return std::nullopt;
    }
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
    printer.setPageSize(QPageSize(LocalePaperSize()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        paintDocument(&printer);
    }
}

void LifeChartWindow::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(LocalePaperSize()));
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &LifeChartWindow::paintDocument);
    preview.exec();
}

namespace {

QString AskForPath(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter,
                   const QString& suffix) {
    QFileDialog dialog(
        parent, caption,
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(fileName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void LifeChartWindow::askAndSavePdf() {
    const QString path = AskForPath(this, QStringLiteral("Save as PDF"), QStringLiteral("life-chart.pdf"),
                                    QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty()) {
        savePdf(path);
    }
}

void LifeChartWindow::askAndSaveCsv() {
    const QString path = AskForPath(this, QStringLiteral("Save as CSV"), QStringLiteral("life-chart.csv"),
                                    QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"));
    if (!path.isEmpty()) {
        saveCsv(path);
    }
}

}  // namespace qx
