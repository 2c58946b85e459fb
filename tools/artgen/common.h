// Small drawing helpers shared by the block families.
#pragma once

#include "paint.h"

namespace artgen {

// Dark glass with two bands of sky reflected from the top left.
void glass(Canvas& canvas, const Region& region);
// A sunken opening: the rim one pixel around the region is shaded as a
// hole in the surface, then the region is filled by the caller.
void sunkenRim(Canvas& canvas, int x0, int y0, int x1, int y1, const Material& m);
// The region of the drawing's own cells (no margin).
Shape cells(const Canvas& canvas);

} // namespace artgen
