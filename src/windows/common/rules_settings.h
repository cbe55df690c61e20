#pragma once
// The reckoning rules in the program's settings, one key per rule under [Rules].

#include "essence/rules.h"

class QSettings;

namespace qx {

// The stored rules; a rule whose value is missing, unknown or not a text keeps its default. Writes nothing.
Rules LoadRules(QSettings& settings);

// Stores all five rules and writes the settings out; every other key stays as it was. False when the
// settings could not be written.
bool SaveRules(QSettings& settings, const Rules& rules);

}  // namespace qx
