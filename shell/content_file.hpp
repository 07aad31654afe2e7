// The name by which a parent asks for a unit.
#pragma once

#include <string>
#include <string_view>

namespace tamsel {

inline std::string content_file(std::string_view unit) {
    return "Tamsel_" + std::string(unit);
}

}  // namespace tamsel
