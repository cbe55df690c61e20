#include "windows/main/update_reminder.h"

#include <QSettings>
#include <QString>

#include "web/open/open_site_page.h"
#include "windows/common/message_box.h"

namespace qx {

namespace {

const QString kDurationKey = QStringLiteral("Settings/Duration");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr qint64 kQuietDays = 14;

// Only the exact form this program writes is read back; anything else is not a date to rely on.
QDate storedDate(const QSettings& settings) {
    const QVariant value = settings.value(kDurationKey);
    if (value.typeId() != QMetaType::QString) {
        return {};
    }
    const QString text = value.toString();
    const QDate date = QDate::fromString(text, kDateFormat);
    return date.isValid() && date.toString(kDateFormat) == text ? date : QDate();
}

// A store that cannot be written (a full disk, a settings folder that is a file) costs only the date: the
// program goes on, and the next start asks again.
void storeDate(QSettings& settings, QDate date) {
    settings.setValue(kDurationKey, date.toString(kDateFormat));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning("The settings could not be written to %s", qPrintable(settings.fileName()));
    }
}

}  // namespace

void CheckUpdateReminder(QSettings& settings, QDate today, QWidget* parent) {
    const QDate last = storedDate(settings);
    if (!last.isValid()) {
        storeDate(settings, today);
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays) {
        return;
    }
    // Two lines: the question stands on a line of its own.
    const QMessageBox::StandardButton answer = MessageBox::show(
        parent, QMessageBox::Information,
        QStringLiteral(
            "There maybe an update to this software available\nDo you want to check for an update?"),
        QMessageBox::Yes | QMessageBox::No);
    storeDate(settings, today);
    if (answer == QMessageBox::Yes) {
        OpenSitePage(SitePage::DownloadWebPage);
    }
}

}  // namespace qx
