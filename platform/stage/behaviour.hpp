// The code behind a unit's root or one of its symbols, and the registry that joins the two by
// name. Every copy of the clip gets a fresh behaviour, which lives as long as the clip.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/stage/application.hpp"
#include "platform/stage/clip.hpp"

namespace tamsel {

/// What a behaviour is made for.
struct binding {
    clip self;
    application& app;
};

class behaviour {
public:
    explicit behaviour(const binding& bound) : self(bound.self), app(bound.app) {}
    behaviour(const behaviour&) = delete;
    behaviour& operator=(const behaviour&) = delete;
    virtual ~behaviour() = default;

    /// The clip has been put on the display. Comes before the script of its first frame.
    virtual void added_to_stage() {}
    /// The frame scripts: runs on each entry of each frame, with the frame's clips in place.
    virtual void enter_frame(int /*frame*/) {}

protected:
    const clip self;
    application& app;
};

/// The symbol name of every unit's root.
inline constexpr std::string_view root_symbol;

class behaviour_registry {
public:
    /// Gives each instance of the symbol in that unit a `Behaviour(binding, settings...)`. The
    /// registry keeps the settings, so the behaviour may hold on to them by reference.
    template <typename Behaviour, typename... Settings>
    void bind(std::string_view unit, std::string_view symbol, Settings... settings) {
        factories_[key(unit, symbol)] = [settings...](const binding& bound) {
            return std::make_unique<Behaviour>(bound, settings...);
        };
    }

    /// Null for a symbol that is only drawn.
    std::unique_ptr<behaviour> make(std::string_view unit, std::string_view symbol,
                                    const binding& bound) const {
        const auto found = factories_.find(key(unit, symbol));
        return found == factories_.end() ? nullptr : found->second(bound);
    }

private:
    using key = std::pair<std::string, std::string>;

    std::map<key, std::function<std::unique_ptr<behaviour>(const binding&)>> factories_;
};

}  // namespace tamsel
