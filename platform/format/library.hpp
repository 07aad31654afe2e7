// The folder of content files. Every request reads and verifies its file again, but copies of one
// unit that are alive together share their memory.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/format/unit_file.hpp"

namespace tamsel::content {

class library {
public:
    explicit library(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `name` is relative to the folder and has no extension: "Pat1/Tamsel_Pat1". Null if the
    /// file is missing, damaged, or holds another unit than its name says.
    std::shared_ptr<const unit> read(const std::filesystem::path& name);

private:
    struct known_file {
        bytes header;
        std::weak_ptr<const unit> contents;
    };

    std::filesystem::path folder_;
    std::map<std::filesystem::path, known_file> known_;
};

}  // namespace tamsel::content
