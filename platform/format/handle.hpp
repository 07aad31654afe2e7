// Ownership of an object from a C library: `handle<FILE, fclose>`.
#pragma once

#include <memory>

namespace tamsel {

template <auto Release>
struct releaser {
    void operator()(auto* object) const { Release(object); }
};

template <typename Object, auto Release>
using handle = std::unique_ptr<Object, releaser<Release>>;

}  // namespace tamsel
