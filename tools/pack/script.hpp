// Runs a unit's Lua source on top of the content kit. Tables cross between Lua and C++ as JSON.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace tamsel::pack {

using json = nlohmann::json;

/// What the kit can call as `native.<name>(argument)`. A thrown exception becomes a Lua error.
using native_functions = std::map<std::string, std::function<json(const json&)>>;

/// Returns the root symbol as the kit's `compile` describes it. Throws with the file and line of
/// whatever is wrong.
json run_source(const std::filesystem::path& kit, const std::filesystem::path& source,
                const std::string& unit_name, const native_functions& natives);

}  // namespace tamsel::pack
