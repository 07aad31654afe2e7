// A 64-bit digest that tells pictures and sounds apart. Not for secrets.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace tamsel {

class fingerprint {
public:
    template <typename... Parts>
    explicit fingerprint(const Parts&... parts) {
        add(parts...);
    }

    template <typename... Parts>
    void add(const Parts&... parts) {
        (mix(parts), ...);
    }

    std::uint64_t value() const { return state_; }

private:
    void mix(std::integral auto number) {
        state_ = (state_ ^ static_cast<std::uint64_t>(number)) * 0x9E3779B97F4A7C15U;
        state_ ^= state_ >> 29U;
    }

    // Adding zero makes -0 and 0 alike.
    void mix(double number) { mix(std::bit_cast<std::uint64_t>(number + 0.0)); }

    void mix(std::string_view text) {
        for (const char each : text) {
            mix(each);
        }
        mix(text.size());
    }

    std::uint64_t state_ = 0x243F6A8885A308D3U;
};

}  // namespace tamsel
