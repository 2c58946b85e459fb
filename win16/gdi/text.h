// Drawing runs of text in a built-in font, shared by TextOut, ExtTextOut and
// DrawText. Coordinates are surface coordinates; `limit` (or null) is an
// extra clip box.
#pragma once

#include "dc.h"

#include <string_view>

namespace win16::gdi {

int runWidth(const FontFace& face, std::string_view text);
// The cell background in the DC's background colour.
void fillTextBackground(Dc& dc, const Box& box, const Box* limit);
// The glyphs in the DC's text colour, their cells' top-left corner at (x, y);
// `widths` (or null) replace the advances. Returns the width drawn.
int drawGlyphs(Dc& dc, const FontFace& face, int x, int y, std::string_view text, const int* widths,
               const Box* limit);
// A one-pixel horizontal line in the text colour (underlines).
void drawTextLine(Dc& dc, int left, int right, int y, const Box* limit);

} // namespace win16::gdi
