// The screen surface, its dirty areas and the screen DCs of the window
// manager; the icon blit USER draws icons and cursors with.
#include "screen.h"

#include "raster.h"

namespace win16::gdi {

namespace {

// A frame this large no longer fits the caches beside the pictures drawn on it.
constexpr size_t kLeastStreamedFrameBytes = size_t(16) << 20;

// Settled, and the screen's streamed pixels visible to every reader (the
// backend's threads, the display server).
GdiState& settledForReaders()
{
    GdiState& s = state();
    if (s.streamed) {
        fenceStreamedStores();
        s.streamed = false;
    }
    return s;
}

} // namespace

void initScreen(int width, int height)
{
    GdiState& s = state();
    s.screen.width = std::max(width, 1);
    s.screen.height = std::max(height, 1);
    s.screen.mono = false;
    s.screenStore = std::make_shared<backend::ScreenStore>(s.screen.width, s.screen.height);
    s.screen.store = s.screenStore.get();
    s.streamTiles = size_t(s.screen.width) * size_t(s.screen.height) * 4
        >= kLeastStreamedFrameBytes;
    s.dirty.reset(Box {0, 0, s.screen.width, s.screen.height});
}

int screenWidth()
{
    return state().screen.width;
}

int screenHeight()
{
    return state().screen.height;
}

backend::PixelView screenPixels()
{
    GdiState& s = settledForReaders();
    return s.screenStore ? s.screenStore->view() : backend::PixelView {};
}

std::shared_ptr<backend::ScreenStore> screenStore()
{
    return state().screenStore;
}

void settleScreen()
{
    settledForReaders();
}

std::vector<backend::ScreenRect> takeDirtyRects()
{
    GdiState& s = settledForReaders();
    std::vector<backend::ScreenRect> rects;
    Region dirty = s.dirty.take();
    for (const pixman_box32_t& b : dirty.rects())
        rects.push_back({b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1});
    return rects;
}

HDC createScreenDc(int originX, int originY, const Region& visible)
{
    HDC handle = makeDc(DcKind::Screen);
    if (handle)
        setScreenDcArea(handle, originX, originY, visible);
    return handle;
}

void setScreenDcArea(HDC handle, int originX, int originY, const Region& visible)
{
    Dc* d = dc(handle);
    if (!d || d->kind != DcKind::Screen)
        return;
    d->originX = originX;
    d->originY = originY;
    updateOffset(*d);
    d->visible = visible;
    invalidateClip(*d);
}

void deleteScreenDc(HDC handle)
{
    destroyDc(handle);
}

Region* regionOf(HRGN handle)
{
    RegionObject* r = region(handle);
    return r ? &r->region : nullptr;
}

void drawMaskedImage(HDC handle, int x, int y, int width, int height,
                     std::span<const uint32_t> colour, std::span<const uint8_t> mask)
{
    Dc* d = dc(handle);
    size_t need = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    if (!d || colour.size() < need || mask.size() < need)
        return;
    Surface surface = surfaceOf(*d);
    int left = surfaceX(*d, x), top = surfaceY(*d, y);
    forEachClipBox(*d, {left, top, left + width, top + height}, [&](const Box& part) {
        for (int py = part.top; py < part.bottom; ++py) {
            uint32_t* row = surface.row(py);
            size_t at = size_t(py - top) * size_t(width) + size_t(part.left - left);
            for (int px = part.left; px < part.right; ++px, ++at) {
                uint32_t c = surface.mono ? toMono(colour[at]) : colour[at] & kWhite;
                row[px] = ((mask[at] ? row[px] : 0) ^ c) & kWhite;
            }
        }
    });
}

} // namespace win16::gdi
