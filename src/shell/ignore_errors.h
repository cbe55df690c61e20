#pragma once

#include <utility>

namespace qx {

// Steps of the start-up, closing, Back and end sequences: one that fails is skipped and the next one runs.
template <typename Step>
void RunIgnoringErrors(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}

}  // namespace qx
