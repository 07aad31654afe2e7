// The commands of `rehearse`: a line in, a line of JSON out. docs/content.md lists them.
#pragma once

#include <string>

#include "tools/rehearse/rehearsal.hpp"

namespace tamsel {

/// `{}`, the state, or `{"error": "…"}`.
std::string answer(rehearsal& run, const std::string& command_line);

}  // namespace tamsel
