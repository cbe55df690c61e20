#pragma once

#include <QDate>

class QSettings;
class QWidget;

namespace qx {

// Offers to look for an update when the last offer (or the first start) lies more than 14 days away from
// today, in either direction. The date of the last offer is kept under Settings/Duration as yyyy-MM-dd; a
// missing value, or one that is not such a date, counts as a first start: today is stored, nothing is asked.
// Yes opens the download page.
void CheckUpdateReminder(QSettings& settings, QDate today, QWidget* parent);

}  // namespace qx
