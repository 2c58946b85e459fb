// Two tiny pixel fonts of our own: 3 x 5 capitals and digits for the
// lettering on signs and keys, and a proportional 5 x 7 face with small
// letters (descenders below the 7 rows) for the logos.
#pragma once

#include "canvas.h"

#include <string_view>

namespace artgen {

enum class FontFace { Small3x5, Face5x7 };

// Width in pixels of the text at the given scale, one pixel (scaled)
// between letters.
int textWidth(std::string_view text, FontFace face, int scale = 1);

// Draws the text with its top-left corner at (x, y); unknown characters
// are drawn as spaces.
void drawText(Canvas& canvas, int x, int y, std::string_view text, FontFace face,
              std::uint8_t colour, int scale = 1);

} // namespace artgen
