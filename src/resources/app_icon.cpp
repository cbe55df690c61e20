#include "resources/app_icon.h"

#include <QString>

// The resources live in a static library, whose registration code the linker would drop without a reference;
// Q_INIT_RESOURCE must stand outside any namespace.
static void initQxResources() {
    Q_INIT_RESOURCE(resources);
}

namespace qx {

QIcon AppIcon() {
    initQxResources();
    QIcon icon;
    for (const int size : kAppIconSizes) {
        icon.addFile(QStringLiteral(":/qx/icons/app-icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace qx
