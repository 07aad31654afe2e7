/*
 * Turns units into files and back, and moves the bytes to and from disk. A file is the signature,
 * a checksum and the FlatBuffers body. Decoding tests size, signature and checksum, then the
 * buffer's structure, and last the values in the unpacked unit. Failed reads give empty bytes or
 * null, while failed writes throw.
 */
#include "platform/format/unit_file.hpp"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/format/soundness.hpp"

namespace tamsel::content {
namespace {

constexpr std::array<std::uint8_t, 8> signature{'T', 'M', 'S', 'L', /* version */ 1, 0, 0, 0};
constexpr std::uintmax_t largest_file = 64U << 20U;

using checksum = std::array<std::uint8_t, header_size - signature.size()>;

// Stores the CRC-32 of the body low byte first, so 0x12345678 begins 78 56 34 12. The file must be
// at least header_size long.
checksum checksum_of(std::span<const std::uint8_t> file) {
    const auto body = file.subspan(header_size);
    auto crc = crc32_z(0, body.data(), body.size());
    checksum result{};
    for (auto& byte : result) {
        byte = static_cast<std::uint8_t>(crc);
        crc >>= 8U;
    }
    return result;
}

}  // namespace

bytes encode(const unit& source) {
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(schema::Unit::Pack(builder, &source));

    bytes file(header_size + builder.GetSize());
    std::ranges::copy(signature, file.begin());
    std::copy_n(builder.GetBufferPointer(), builder.GetSize(), file.begin() + header_size);
    seal(file);
    return file;
}

// Can be repeated after a change to the body, since the checksum does not cover the header it is
// written to.
void seal(std::span<std::uint8_t> file) {
    std::ranges::copy(checksum_of(file), file.begin() + signature.size());
}

std::unique_ptr<unit> decode(std::span<const std::uint8_t> file) {
    if (file.size() <= header_size ||
        !std::ranges::equal(file.first(signature.size()), signature) ||
        !std::ranges::equal(file.first(header_size).subspan(signature.size()), checksum_of(file))) {
        return nullptr;
    }

    // The buffer's alignment is counted from its own start, so it needs an allocation of its own.
    const bytes body(file.begin() + header_size, file.end());
    flatbuffers::Verifier verifier(body.data(), body.size());
    if (!schema::VerifyUnitBuffer(verifier)) {
        return nullptr;
    }
    auto result = schema::UnPackUnit(body.data());
    return is_sound(*result) ? std::move(result) : nullptr;
}

bytes read_bytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > largest_file) {
        return {};
    }
    bytes data(size);
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size));
    return stream ? data : bytes{};
}

void write_bytes(const std::filesystem::path& file, std::span<const std::uint8_t> data) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The draft lies in the target's folder, so the rename swaps in the finished file in one step
    // and readers do not meet half of it.
    const std::filesystem::path draft = file.string() + "." + std::to_string(getpid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(data.data()),
                 static_cast<std::streamsize>(data.size()));
    // Closing flushes the last bytes, so the test must follow it to notice a failed write.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

}  // namespace tamsel::content
