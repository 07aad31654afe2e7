// The size and the seed of a random test. They are modest and fixed unless the environment asks
// for a longer run, or another one.
#pragma once

#include <cstdlib>
#include <string>

namespace tamsel {

inline unsigned setting_or(const char* variable, unsigned usual) {
    const char* given = std::getenv(variable);
    return given ? static_cast<unsigned>(std::stoul(given)) : usual;
}

inline unsigned random_seed() {
    return setting_or("TAMSEL_SEED", 1);
}

}  // namespace tamsel
