// Inside tests for the basic figures, in work coordinates. Rectangles take
// inclusive pixel bounds; round figures take real centres and radii, so
// a disc centred on a pixel corner is symmetric.
#pragma once

#include "canvas.h"

#include <vector>

namespace artgen {

struct Point {
    double x, y;
};

Shape rect(int x0, int y0, int x1, int y1);
Shape disc(double cx, double cy, double r);
Shape ellipse(double cx, double cy, double rx, double ry);
Shape ring(double cx, double cy, double rInner, double rOuter);
// Pixels within halfWidth of the segment a-b (round ends).
Shape band(Point a, Point b, double halfWidth);
// Like band, but cut square at the ends.
Shape bar(Point a, Point b, double halfWidth);
Shape polygon(std::vector<Point> points);
// A rectangle with its corners rounded off by radius r.
Shape roundRect(double x0, double y0, double x1, double y1, double r);

Shape unite(Shape a, Shape b);

double distanceToSegment(Point p, Point a, Point b, double* along = nullptr);

} // namespace artgen
