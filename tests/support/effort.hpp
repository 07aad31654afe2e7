// The size and the seed of a random test. They are modest and fixed unless the environment asks
// for a longer run, or another one.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string>

namespace tamsel {

inline unsigned setting_or(const char* variable, unsigned usual) {
    const char* given = std::getenv(variable);
    return given ? static_cast<unsigned>(std::stoul(given)) : usual;
}

/// Prints it at once, since a sanitizer ends a failing test without a word from the test itself.
inline unsigned random_seed() {
    const unsigned seed = setting_or("TAMSEL_SEED", 1);
    std::cout << "TAMSEL_SEED=" << seed << std::endl;
    return seed;
}

}  // namespace tamsel
