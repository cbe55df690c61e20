#pragma once
// One short worked example per value of each rule, reckoned live so that it always shows what the reckoning
// does. Plain C++, no Qt.

#include <string>

#include "essence/rules.h"

namespace qx {

// The example of `rule` at `value` (0 or 1), every other rule at its default, such as
// "JOHN at age 20: letter N". UTF-8.
std::string RuleExample(Rule rule, int value);

}  // namespace qx
