// Where the parts of a scroll bar lie, and the position a thumb drag
// means: pure geometry, shared by the painting and the mouse tracking.
//
// Windows 3.1 bars: a square arrow box at each end, the shaft between, and
// a square thumb whose place in the shaft follows the position.
#pragma once

#include "win16/types.h"

namespace win16::controls {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

class ScrollGeometry {
public:
    ScrollGeometry(const RECT& rect, bool vertical, int min, int max, int pos);

    // A thumb shows when the range is not empty and the shaft has room.
    bool hasThumb() const;
    RECT rectOf(ScrollPart part) const;
    ScrollPart partAt(POINT point) const;
    // How far into the thumb the point lies along the bar (0 outside it).
    int thumbOffset(POINT point) const;
    // The position that puts the thumb's start at point - offset.
    int positionForThumbAt(POINT point, int offset) const;

private:
    int along(POINT point) const { return m_vertical ? point.y : point.x; }
    int start() const { return m_vertical ? m_rect.top : m_rect.left; }
    int end() const { return m_vertical ? m_rect.bottom : m_rect.right; }
    int arrowLength() const;
    int shaftStart() const { return start() + arrowLength(); }
    int shaftEnd() const { return end() - arrowLength(); }
    int thumbLength() const { return arrowLength(); }
    int thumbStart() const;
    RECT span(int from, int to) const;

    RECT m_rect;
    bool m_vertical;
    int m_min;
    int m_max;
    int m_pos;
};

} // namespace win16::controls
