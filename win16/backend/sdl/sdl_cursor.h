// The pointer on the host: the layer's built-in shapes as SDL's system
// cursors, cursor images as SDL colour cursors at the frame's scale. Each
// is made once and kept until the backend closes.
#pragma once

#include "win16/backend/backend.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <utility>

namespace win16::backend {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The image as an ARGB8888 surface, each pixel `scale` x `scale`: the
// colour where the mask is 0, clear where the screen shows through, black
// where the screen would be inverted (SDL cannot invert).
OwnedSurface cursorSurface(const CursorImage& image, int scale);

class CursorCache {
public:
    CursorCache() = default;
    CursorCache(const CursorCache&) = delete;
    CursorCache& operator=(const CursorCache&) = delete;
    ~CursorCache();

    // The host cursor for `cursor` (not Hidden); the default cursor where
    // the host has no such shape.
    SDL_Cursor* get(const Cursor& cursor, int scale);

private:
    SDL_Cursor* systemCursor(CursorShape shape);
    SDL_Cursor* imageCursor(const Cursor& cursor, int scale);

    std::map<CursorShape, SDL_Cursor*> m_system;
    std::map<std::pair<uint32_t, int>, SDL_Cursor*> m_images; // by id and scale
};

} // namespace win16::backend
