// Shared helpers of the block families.
#include "common.h"

namespace artgen {

void glass(Canvas& canvas, const Region& region)
{
    fillPattern(canvas, region, [](int x, int y) -> std::uint8_t {
        const int d = ((x + y) % 24 + 24) % 24;
        if (d == 5)
            return Cyan;
        if (d == 6 || d == 9 || d == 10)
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
