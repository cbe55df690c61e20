// Shows the life chart window of a sample person, saves a picture of it and its PDF, and ends.
// Run on a real display (tools/chart-screenshots.sh starts a private one).
//
// Usage: chart_screenshots WINDOW.png CHART.pdf [smallest|book]   (smallest: the window at its minimum size;
// book: the chart by book rules)

#include <QApplication>
#include <QDate>
#include <QTimer>
#include <cstdio>

#include "windows/chart/life_chart_window.h"
#include "windows/common/message_box.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool smallest = argc == 4 && qstrcmp(argv[3], "smallest") == 0;
    const bool book = argc == 4 && qstrcmp(argv[3], "book") == 0;
    if (argc != 3 && !smallest && !book) {
        std::fprintf(stderr, "usage: %s WINDOW.png CHART.pdf [smallest|book]\n", argv[0]);
        return 2;
    }
    const QString png = QString::fromLocal8Bit(argv[1]);
    const QString pdf = QString::fromLocal8Bit(argv[2]);
    qx::MessageBox::setHook([](const qx::MessageRequest& request) {
        std::fprintf(stderr, "%s\n", qPrintable(request.text));
        return QMessageBox::Ok;
    });

    auto* window = new qx::LifeChartWindow({u"JOHN", u"QUINCY", u"PUBLIC", qx::Date{1986, 3, 14}},
                                           book ? qx::kBookRules : qx::kProgramRules,
                                           qx::StoppedClock(QDate(2026, 6, 1)));
    window->show();
    if (smallest) {
        window->resize(window->minimumSizeHint());
    }
    int status = 1;
    // Long enough for the window to be mapped and painted on any display.
    QTimer::singleShot(500, window, [&] {
        const bool grabbed = window->grab().save(png);
        const bool saved = window->savePdf(pdf);
        status = grabbed && saved ? 0 : 1;
        window->close();
        app.quit();
    });
    app.exec();
    return status;
}
