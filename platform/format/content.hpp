// The parts of a content unit as plain structures. unit.fbs says what each field means.
#pragma once

#include "unit_generated.h"

namespace tamsel::content {

using box = schema::Box;
using cue = schema::Cue;
using drawing = schema::DrawingT;
using ease = schema::Ease;
using field = schema::FieldT;
using glyph = schema::GlyphT;
using key = schema::Key;
using kind = schema::Kind;
using label = schema::LabelT;
using letter = schema::Letter;
using placement = schema::PlacementT;
using sound = schema::SoundT;
using symbol = schema::SymbolT;
using text = schema::TextT;
using unit = schema::UnitT;
using verb = schema::Verb;

inline constexpr double glyph_points_per_em = 1000;

/// How many of a glyph's `points` a verb takes.
constexpr std::size_t coordinates_of(verb action) {
    switch (action) {
        case verb::Move:
        case verb::Line:
            return 2;
        case verb::Curve:
            return 6;
        default:
            return 0;
    }
}

}  // namespace tamsel::content
