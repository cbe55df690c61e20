#include "essence/readings.h"

namespace qx {

std::string_view ReadingFor(EssenceNumber number) noexcept {
    switch (number) {
        default:
            return {};
    }
}

}  // namespace qx
