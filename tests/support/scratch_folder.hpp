// A folder of a test's own, which goes when the test does.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "tests/support/learner.hpp"

namespace tamsel {

class scratch_folder {
public:
    scratch_folder() {
        std::string name = std::filesystem::temp_directory_path() / "tamsel-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    /// Fills the folder with a copy of the course, for a test to damage.
    void copy_course() const {
        std::filesystem::copy(built_content(), path_, std::filesystem::copy_options::recursive);
    }

private:
    std::filesystem::path path_;
};

}  // namespace tamsel
