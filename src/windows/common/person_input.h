#pragma once
// The checks of a person's names and date of birth before anything is reckoned or saved, in the main
// window's order and words; the main window and the People window's Edit ask the same.

#include <QString>
#include <optional>

#include "essence/rules.h"

namespace qx {

struct PersonInput {
    QString first;
    QString middle;
    QString last;
    int day = 0;    // 1 to 31; 0 when none is chosen
    int month = 0;  // 1 to 12; 0 when none is chosen
    int year = 0;   // 0 when none is chosen
};

struct InputProblem {
    enum class Field { First, Middle, Last, Day, Month, Year, WholeDate };
    QString message;
    Field field;  // the box the user is sent back to
};

// The first thing wrong with `input`, letters counted under `letters`; nullopt when it can be reckoned.
std::optional<InputProblem> CheckPersonInput(const PersonInput& input, LetterRule letters);

}  // namespace qx
