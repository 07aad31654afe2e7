/*
 * Takes a unit through its life: `load` makes it and queues it with the stage, `arrive` reads its
 * file and starts its root, `end` takes it down with the units it loaded. `end` may come before
 * `arrive`, which then does nothing.
 */
#include "platform/stage/content_unit.hpp"

#include "platform/stage/node.hpp"
#include "platform/stage/stage.hpp"
#include "platform/stage/timeline.hpp"

namespace tamsel {

content_unit::content_unit(stage& world, content_unit* parent, std::filesystem::path file,
                           std::weak_ptr<node> placeholder)
    : world_(world),
      parent_(parent),
      file_(std::move(file)),
      placeholder_(std::move(placeholder)) {}

std::shared_ptr<const content::sound> content_unit::sound(std::size_t index) const {
    // Shares ownership of the whole source, so a sound still playing keeps it alive after the unit
    // has gone.
    return {source_, source_->sounds[index].get()};
}

std::shared_ptr<content_unit> content_unit::load(std::string_view file, node& placeholder) {
    auto child = std::make_shared<content_unit>(world_, this, file_.parent_path() / file,
                                                placeholder.weak_from_this());
    loaded_.push_back(child);
    world_.await(child);
    return child;
}

void content_unit::arrive(content::library& files) {
    if (ended_) {
        return;
    }
    source_ = files.read(file_);
    if (!source_) {
        return;
    }
    root_ = std::make_shared<node>(*this);
    if (node* placeholder = living(placeholder_)) {
        placeholder->adopt(root_);
    }
    // Starts only after the adoption, so the root is in place by then. Without a living
    // placeholder it runs unseen.
    root_->frames()->start();
}

void content_unit::end() {
    if (std::exchange(ended_, true)) {
        return;
    }
    const auto self = shared_from_this();
    world_.keep_for_turn(self);
    // Each child's `end` erases it from this list, which is how the loop finishes.
    while (!loaded_.empty()) {
        loaded_.back()->end();
    }
    if (root_) {
        root_->end();
    }
    world_.sounds().silence(*this);
    if (parent_) {
        std::erase(parent_->loaded_, self);
    }
}

}  // namespace tamsel
