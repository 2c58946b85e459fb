// Drawing held back (HeldMask, HeldTile, HeldFill in gdi_state.h): holding it, and
// doing it when something else needs the pixels.
#pragma once

#include "raster.h"

namespace win16::gdi {

// Holds a large solid fill of a screen DC clipped to one rectangle instead
// of drawing it; false when it is to be drawn now.
bool holdFill(Dc& dc, const Box& box, const RealizedBrush& brush, uint8_t rop);
// Fills what is still held of the fill.
void drawHeldFill(GdiState& s);
// Fills the held blocks that `box` (screen coordinates) touches.
void fillUnder(GdiState& s, const Box& box);
// True when `box` is exactly one block still held: it is no longer held,
// and the caller draws all of it as if it had been filled.
bool takeHeldBlock(GdiState& s, const Box& box);
// Draws the held mask (with the tile under it) or the held tile alone (blit.cpp).
void drawHeldMask(GdiState& s);
void drawHeldTile(GdiState& s);
// After holding or drawing: whether any call must first settle the state.
inline void updateSettled(GdiState& s)
{
    s.settled = s.initialized && !s.heldMask.dest && !s.heldTile.dest && !s.heldFill.active;
}

} // namespace win16::gdi
