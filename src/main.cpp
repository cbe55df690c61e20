#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "../bench/first_paint_probe.h"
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
            "QX Ririvoz Idazi Vividu needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
            "Start it from a desktop session, or on a headless machine run it under Xvfb: xvfb-run -a " QX_EXECUTABLE_NAME
            "\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    qx::bench::InstallFirstPaintProbe(app, "frmMain");  // start-up timing; only with QX_REPORT_FIRST_PAINT=1
    qx::Program program;
    if (!program.start()) {
        return 0;
    }
    return app.exec();
}
