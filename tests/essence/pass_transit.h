#pragma once
// The reckoning of one name told as plainly as it is taught, to hold the closed reckoning against.

#include <cstdint>
#include <optional>
#include <string_view>

#include "essence/letters.h"

namespace qx::test {

// The letters rule in passes over the trimmed name: inside a pass a letter is taken while the running total
// is at most the age; a new pass begins only while the running total is below the age. Written plainly, with
// a bound on the passes: a name without any counted letter never raises its running total, so its passes
// would never end; the answer there is 0 (std::nullopt marks that the bound was hit).
inline std::optional<int> PassTransit(std::u16string_view name, int age) {
    const auto first = name.find_first_not_of(u' ');
    name = first == std::u16string_view::npos ? std::u16string_view{}
                                              : name.substr(first, name.find_last_not_of(u' ') - first + 1);
    int runningTotal = 0;
    int transit = 0;
    // Every pass that does not stop takes at least one letter, so age + 1 passes are always enough.
    const int maxPasses = (age > 0 ? age : 0) + 1;
    for (int pass = 0; pass < maxPasses; ++pass) {
        for (const char16_t c : name) {
            if (runningTotal <= age) {
                const int v = LetterValue(c);
                if (v != 0) {
                    transit = v;
                    runningTotal += v;
                }
            }
        }
        if (!(runningTotal < age)) {
            return transit;
        }
    }
    return std::nullopt;
}

}  // namespace qx::test
