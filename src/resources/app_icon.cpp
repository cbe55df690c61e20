#include "resources/app_icon.h"

#include <QString>

// The resources live in a static library, whose registration code the linker would drop without a reference;
// Q_INIT_RESOURCE must stand outside any namespace.
static void initQxResources() {
    Q_INIT_RESOURCE(resources);
}

namespace qx {

namespace {
// QIcon reads and decodes each file as it is added.
template <std::size_t N>
QIcon iconOfSizes(const std::array<int, N>& sizes) {
    initQxResources();
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(QStringLiteral(":/qx/icons/app-icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
}  // namespace

QIcon AppIcon() {
    // Decoded once, when a window first draws it; kept for the run (never destroyed after the application).
    static const QIcon* const icon = new QIcon(iconOfSizes(kAppIconSizes));
    return *icon;
}

QIcon WindowIcon() {
    return iconOfSizes(kWindowIconSizes);
}

}  // namespace qx
