// The screen surface and the device DCs that the window manager hands out.
// Used by win16/user and the backends; programs never include this.
#pragma once

#include "win16/gdi/region.h"
#include "win16/types.h"
#include "win16/backend/backend.h"
#include "win16/backend/screen_store.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace win16::gdi {

// Makes the screen framebuffer (black) of the given size; called once by the
// entry point or a test before any window exists.
void initScreen(int width, int height);
int screenWidth();
int screenHeight();
backend::PixelView screenPixels();
// The screen's pixels, for a backend that lends them its own memory.
std::shared_ptr<backend::ScreenStore> screenStore();
// Draws whatever drawing is held back (it keeps pointers into the screen):
// before the backend may hand the screen's rows elsewhere.
void settleScreen();

// Screen areas drawn since the last call; the message loop presents them.
std::vector<backend::ScreenRect> takeDirtyRects();

// A DC drawing on the screen with its logical (0, 0) at the screen point
// (originX, originY), clipped to `visible` (screen coordinates). The window
// manager makes one per GetDC/BeginPaint and frees it with ReleaseDC/EndPaint.
HDC createScreenDc(int originX, int originY, const Region& visible);
// Moves an existing screen DC (a window DC kept by a class DC style).
void setScreenDcArea(HDC dc, int originX, int originY, const Region& visible);
// Frees a screen DC; DeleteDC does the same.
void deleteScreenDc(HDC dc);

// The region behind an HRGN (null for anything else), for the calls of the
// window manager that take regions (InvalidateRgn, GetUpdateRgn, ...).
Region* regionOf(HRGN region);

// Icons and cursors (USER owns them): each pixel of the dc becomes
// (dc AND mask) XOR colour, where `mask` holds one 0/1 per pixel (1 = keep
// what is there) and `colour` 0x00RRGGBB values, both top-down rows of
// `width`. Clipped like any drawing on the dc.
void drawMaskedImage(HDC dc, int x, int y, int width, int height, std::span<const uint32_t> colour,
                     std::span<const uint8_t> mask);

} // namespace win16::gdi
