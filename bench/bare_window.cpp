// The floor of start-up cost: a bare Qt Widgets window of the main window's size, built with the program's
// flags. bench/startup_launcher compares the program against it.

#include <QApplication>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qx::bench::InstallFirstPaintProbe(app, "bareWindow");
    QWidget window;
    window.setObjectName(QStringLiteral("bareWindow"));
    window.setFixedSize(6405 / 15, 3405 / 15);  // the main window's client area
    window.show();
    return app.exec();
}
