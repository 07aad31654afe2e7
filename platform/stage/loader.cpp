/*
 * Ends a unit through a weak reference, if it still exists.
 */
#include "platform/stage/loader.hpp"

#include "platform/stage/content_unit.hpp"

namespace tamsel {

void loader::unload() const {
    if (const auto unit = unit_.lock()) {
        unit->end();
    }
}

}  // namespace tamsel
