// Linked into the benchmark's build of the program only: watches for the main window's first paint from the
// moment the application exists, before the program makes any window.

#include <QCoreApplication>

#include "first_paint_probe.h"

namespace {

void InstallMainWindowProbe() {
    qx::InstallFirstPaintProbe(*QCoreApplication::instance(), "mainWindow");
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallMainWindowProbe)
