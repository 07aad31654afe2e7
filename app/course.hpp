// The one list that joins every behaviour of the course to its content.
#pragma once

#include <filesystem>
#include <string>

#include "platform/stage/behaviour.hpp"

namespace tamsel {

behaviour_registry course_behaviours();

/// The content file on which the course starts.
std::string start_file();

/// ../share/tamsel from the running program, built or installed.
std::filesystem::path own_content_folder();

}  // namespace tamsel
