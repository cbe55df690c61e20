#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "resources/app_icon.h"
#include "shell/first_paint_probe.h"
#include "shell/program.h"

namespace {
// Without a display Qt would abort with a toolkit error; say what is missing instead.
bool haveDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#else
    return true;
#endif
}
}  // namespace

int main(int argc, char* argv[]) {
    if (!haveDisplay()) {
        std::fputs(
            "QX Ririvoz Idazi Vividu needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is "
            "set.\n"
            "Start it from a desktop session, or on a headless machine run it under Xvfb: xvfb-run "
            "-a " QX_EXECUTABLE_NAME "\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    qx::InstallFirstPaintProbe(app, "frmMain");  // start-up timing; only with QX_REPORT_FIRST_PAINT=1
    QApplication::setWindowIcon(qx::WindowIcon());
    // Lets a Wayland desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QX_APP_ID));
    qx::Program program;
    // A refused second start has already told the user and ended: no event loop to run.
    if (!program.start() || program.ending()) {
        return 0;
    }
    return app.exec();
}
