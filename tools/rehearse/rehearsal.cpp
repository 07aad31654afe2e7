/*
 * Runs the stage with this object as its host and speaker, and lets callers look up nodes, list
 * units and paint. The constructor must start the stage before the other methods can use its root.
 */
#include "tools/rehearse/rehearsal.hpp"

#include <stdexcept>

#include "platform/stage/content_unit.hpp"

namespace tamsel {
namespace {

bool is_called(const node& candidate, std::string_view name) {
    return (candidate.is_root() ? candidate.unit().name() : candidate.name()) == name;
}

// Depth first. For "a/b", a node called "a" passes "b" down to its children; any other node passes
// the whole path, so levels between may go unnamed.
node* search(node& top, std::string_view path) {
    const auto slash = path.find('/');
    if (is_called(top, path.substr(0, slash))) {
        if (slash == std::string_view::npos) {
            return &top;
        }
        path.remove_prefix(slash + 1);
    }
    // Last to first, because later children lie on top.
    for (auto child = top.children().rbegin(); child != top.children().rend(); ++child) {
        if (node* found = search(**child, path)) {
            return found;
        }
    }
    return nullptr;
}

void list_units(const content_unit& unit, std::vector<std::string>& names) {
    // A unit without a root is not named, but those it loaded are still visited.
    if (unit.root()) {
        names.push_back(unit.name());
    }
    for (const auto& child : unit.loaded()) {
        list_units(*child, names);
    }
}

}  // namespace

rehearsal::rehearsal(const std::filesystem::path& content_folder, behaviour_registry behaviours,
                     const std::string& first_file)
    : behaviours_(std::move(behaviours)), stage_(content_folder, behaviours_, *this, *this) {
    if (!stage_.start(first_file)) {
        throw std::runtime_error("cannot read " + (content_folder / first_file).string());
    }
}

node* rehearsal::find(std::string_view path) const {
    return search(*stage_.root(), path);
}

std::vector<std::string> rehearsal::units() const {
    std::vector<std::string> names;
    list_units(*stage_.start_unit(), names);
    return names;
}

std::vector<rect> rehearsal::repaint(int width, int height) {
    // A new size replaces the surface, so pointers from `screen` do not outlast it.
    if (!screen_ || cairo_image_surface_get_width(screen()) != width ||
        cairo_image_surface_get_height(screen()) != height) {
        screen_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    }
    stage_.advance({});
    return painter_.paint(*stage_.root(), screen());
}

}  // namespace tamsel
