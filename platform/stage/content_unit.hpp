// One copy of a unit, from the request for its file to its end. It belongs to the unit that asked
// for it, not to the placeholder that shows it, so it runs on when that leaves the stage.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/format/library.hpp"
#include "platform/stage/projection.hpp"

namespace tamsel {

class node;
class stage;

class content_unit : public std::enable_shared_from_this<content_unit> {
public:
    /// `file` is relative to the library. The start unit has no parent and no placeholder.
    content_unit(stage& world, content_unit* parent, std::filesystem::path file,
                 std::weak_ptr<node> placeholder);

    stage& world() const { return world_; }
    /// Null until the unit has arrived, and for good if its file did not load.
    node* root() const { return root_.get(); }
    /// The units that this one has asked for and not unloaded, the oldest first.
    const std::vector<std::shared_ptr<content_unit>>& loaded() const { return loaded_; }

    // Only for a unit that has arrived.
    const content::unit& source() const { return *source_; }
    const std::string& name() const { return source_->name; }
    std::shared_ptr<const content::sound> sound(std::size_t index) const;

    const perspective_projection& projection() const { return projection_; }
    void set_projection(perspective_projection view) { projection_ = view; }

    std::shared_ptr<content_unit> load(std::string_view file, node& placeholder);
    /// Reads the file and starts the root, unless the unit has been unloaded meanwhile.
    void arrive(content::library& files);
    void end();

private:
    stage& world_;
    content_unit* parent_;
    std::filesystem::path file_;
    std::weak_ptr<node> placeholder_;
    std::shared_ptr<const content::unit> source_;
    std::shared_ptr<node> root_;
    std::vector<std::shared_ptr<content_unit>> loaded_;
    perspective_projection projection_;
    bool ended_ = false;
};

}  // namespace tamsel
