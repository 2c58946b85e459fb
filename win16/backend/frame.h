// Frame: the backend's own copy of what it has shown, so that a host window
// can be redrawn (expose, resize) and a test can read the presented pixels.
#pragma once

#include "backend.h"

#include <cstdint>
#include <span>
#include <vector>

namespace win16::backend {

class Frame {
public:
    Frame(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // 0x00RRGGBB; black outside the frame.
    uint32_t pixel(int x, int y) const;
    PixelView view() const;

    // Copies the given areas of `screen`, each clipped to both sizes.
    void update(const PixelView& screen, std::span<const ScreenRect> dirty);
    // The part of `rect` inside the frame (width or height 0 when none).
    ScreenRect clip(const ScreenRect& rect) const;

private:
    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;
};

} // namespace win16::backend
