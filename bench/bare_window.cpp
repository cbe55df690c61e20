// The floor of start-up cost: a bare Qt Widgets window of the main window's size, built with the program's
// flags. bench/startup_launcher compares the program against it. With the argument "text" the window also
// shows one line of text, so the fonts are loaded as in any window that shows words.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qx::InstallFirstPaintProbe(app, "bareWindow");
    QWidget window;
    window.setObjectName(QStringLiteral("bareWindow"));
    window.setFixedSize(6405 / 15, 3405 / 15);  // the main window's client area
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        auto* line = new QLabel(QStringLiteral("Please Fill In The Below Details:"), &window);
        line->move(10, 10);
    }
    window.show();
    return app.exec();
}
