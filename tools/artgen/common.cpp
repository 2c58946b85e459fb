// Shared helpers of the block families.
#include "common.h"

#include <algorithm>

namespace artgen {

void glass(Canvas& canvas, const Region& region)
{
    // Bounds of the pane, so the reflection spans each pane the same way.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
    region.forEach([&](int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    });
    const double span = std::max(1, (x1 - x0) + (y1 - y0));
    fillPattern(canvas, region, [&](int x, int y) -> std::uint8_t {
        const double t = ((x - x0) + (y - y0)) / span;
        if (t < 0.10)
            return Blue;
        if (t >= 0.30 && t < 0.38)
            return t < 0.33 ? White : Cyan;
        if (t >= 0.45 && t < 0.49)
            return Blue;
        return Navy;
    });
}

void sunkenRim(Canvas& canvas, int x0, int y0, int x1, int y1, const Material& m)
{
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
        canvas.set(x, y0 - 1, m.shadow);
        canvas.set(x, y1 + 1, m.highlight);
    }
    for (int y = y0 - 1; y <= y1 + 1; ++y) {
        canvas.set(x0 - 1, y, m.shadow);
        canvas.set(x1 + 1, y, m.highlight);
    }
    canvas.set(x1 + 1, y0 - 1, m.face);
    canvas.set(x0 - 1, y1 + 1, m.face);
}

Shape cells(const Canvas& canvas)
{
    const Window& w = canvas.window();
    // The window reaches the same margin on every side.
    return rect(0, 0, w.width + 2 * w.left - 1, w.height + 2 * w.top - 1);
}

} // namespace artgen
