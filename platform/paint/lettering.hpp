// Draws texts and text fields from the outlines in their unit; no font is involved.
#pragma once

#include <cairo.h>

#include "platform/stage/node.hpp"

namespace tamsel::paint {

void draw_text(cairo_t* cr, const content::text& text, const content::unit& owner);

/// Characters outside the field's alphabet are left out.
void draw_field(cairo_t* cr, const written_field& written, const content::unit& owner);

}  // namespace tamsel::paint
