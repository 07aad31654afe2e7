// A parent's hold on one unit that it has loaded. Dropping or overwriting it leaves the unit
// alive: a unit ends only by `unload`, or with the unit that loaded it.
#pragma once

#include <memory>

namespace tamsel {

class content_unit;

class loader {
public:
    loader() = default;
    explicit loader(std::weak_ptr<content_unit> unit) : unit_(std::move(unit)) {}

    /// Ends the unit with everything that runs in it and everything that it loaded; one that has
    /// not arrived yet never will. Unloading again does nothing.
    void unload() const;

private:
    std::weak_ptr<content_unit> unit_;
};

}  // namespace tamsel
