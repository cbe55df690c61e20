#pragma once
// The whole life chart of one person: the names, a picture of every year's number, the table of the years
// and the explanation of the selected year; saved as PDF or CSV, printed, or copied as text.

#include <QDate>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "clock/clock.h"
#include "essence/life_chart.h"
#include "windows/chart/life_chart_document.h"

namespace Ui {
class LifeChartWindow;
}

class QPrinter;

namespace qx {

struct FileType;

class LifeChartWindow : public QMainWindow {
    Q_OBJECT

public:
    // The chart of ages 0 to 99 for `input` under `rules`; the year of life that today (asked of `clock` at
    // each use) falls in is the present year, selected at first.
    LifeChartWindow(EssenceInput input, const Rules& rules, Clock clock, QWidget* parent = nullptr);
    ~LifeChartWindow() override;

    const EssenceInput& input() const { return m_chart.input; }
    const Rules& rules() const { return m_chart.rules; }

    // Reckons the chart again under other rules: every row, the picture and the explanation; the selected
    // age stays.
    void setRules(const Rules& rules);

    // Opens at a size that fits the screen's free area, centred over `opener` (or its screen without one).
    void placeOver(const QWidget* opener);

    // Each writes the whole file or nothing: on failure a message names the file, an existing file stays as
    // it was, and the answer is false.
    bool savePdf(const QString& path);
    bool saveCsv(const QString& path);

    // The selected rows as tab-separated text with a header row, on the clipboard.
    void copySelectedRows();

    // Ages outside the chart select its nearest end.
    void selectAge(int age);
    int selectedAge() const;

signals:
    // File, Reckoning Rules.
    void rulesRequested();

private:
    void showChart();
    void fillTable();
    void showAge(int age);
    // Asks where to save, suggesting the person's name, and saves there.
    void askAndSave(const QString& caption, const FileType& type,
                    const std::function<bool(const QString&)>& save);
    void askAndSavePdf();
    void askAndSaveCsv();
    // The three names on one line, a blank middle name left out.
    QString personName() const;
    // The person's names and "Life Chart": the title of the PDF and of the printed document.
    QString documentTitle() const;
    void print();
    void printPreview();
    void paintDocument(QPrinter* printer);
    // The whole file or nothing; no content means it could not be made.
    bool writeFile(const QString& path, const std::optional<QByteArray>& content);
    std::optional<QByteArray> pdfBytes() const;
    LifeChartDocument document() const;

    std::unique_ptr<Ui::LifeChartWindow> m_ui;
    Clock m_clock;
    LifeChart m_chart;
    int m_presentAge = 0;
};

}  // namespace qx
