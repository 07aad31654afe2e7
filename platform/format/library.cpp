/*
 * Decodes a unit's file afresh, then shares a living copy whose header, and so checksum, is the
 * same.
 */
#include "platform/format/library.hpp"

namespace tamsel::content {

std::shared_ptr<const unit> library::read(const std::filesystem::path& name) {
    const bytes file = read_bytes((folder_ / name).concat(file_extension));
    std::shared_ptr<const unit> fresh = decode(file);
    if (!fresh || name.filename() != std::string(file_prefix) + fresh->name) {
        return nullptr;
    }

    // decode has refused files of header_size bytes or fewer, so this range exists.
    bytes header(file.begin(), file.begin() + header_size);
    known_file& known = known_[name];
    if (auto alive = known.contents.lock(); alive && known.header == header) {
        return alive;
    }
    known = {std::move(header), fresh};
    return fresh;
}

}  // namespace tamsel::content
