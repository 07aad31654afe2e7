// How a learner reads a number, in whichever way the course writes or pictures it.
#pragma once

#include <string>

#include "tests/support/learner.hpp"

namespace tamsel {

/// "52", "5 2" in two colours, "50 + 2", "5 tens 2 ones", "fifty-two" or "52 apples". Throws if the
/// words hold no number.
int read_number(const std::string& words);

/// The number that something shows, in blocks or in words.
int number_shown(const learner& child, const target& what);

}  // namespace tamsel
