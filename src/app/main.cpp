#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/controller.h"
#include "build_config.h"
#include "resources/app_icon.h"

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
    // The settings store: ~/.config/qx-ririvoz-idazi-vividu/qx-ririvoz-idazi-vividu.conf on Linux, the same
    // names under HKEY_CURRENT_USER\Software on Windows.
    QCoreApplication::setOrganizationName(QStringLiteral(QX_EXECUTABLE_NAME));
    QCoreApplication::setApplicationName(QStringLiteral(QX_EXECUTABLE_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION_TEXT));
    QApplication::setWindowIcon(qx::WindowIcon());
    // Lets a Wayland desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QX_APP_ID));
    qx::Controller controller;
    // A refused second start has already told the user and ended: no event loop to run.
    if (!controller.start() || controller.ending()) {
        return 0;
    }
    return app.exec();
}
