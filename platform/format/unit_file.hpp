// A content unit as the bytes of its file: "TMSL", the format version and the CRC-32 of the rest
// (both little-endian), then a buffer of the schema in unit.fbs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/format/content.hpp"

namespace tamsel::content {

using bytes = std::vector<std::uint8_t>;

inline constexpr std::string_view file_prefix = "Tamsel_";
inline constexpr std::string_view file_extension = ".unit";
inline constexpr std::size_t header_size = 12;

bytes encode(const unit& source);

/// Null unless the bytes are a whole, sound unit of this version.
std::unique_ptr<unit> decode(std::span<const std::uint8_t> file);

/// Writes the checksum of the file's present body into its header.
void seal(std::span<std::uint8_t> file);

/// Empty if the file cannot be read.
bytes read_bytes(const std::filesystem::path& file);

/// Replaces the file in one step, so that no reader sees half of it. Throws on failure.
void write_bytes(const std::filesystem::path& file, std::span<const std::uint8_t> data);

}  // namespace tamsel::content
