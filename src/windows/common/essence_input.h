#pragma once

#include <QString>

namespace qx {

// What the main window hands on for one reckoning: the three names and the birth year as they stand in
// its boxes and list.
struct EssenceInput {
    QString firstName;
    QString middleName;
    QString lastName;
    QString birthYear;
};

}  // namespace qx
