// The figures behind every block: plain inside tests on pixel centres.
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen {

Shape rect(int x0, int y0, int x1, int y1)
{
    return [=](double x, double y) { return x >= x0 && x < x1 + 1 && y >= y0 && y < y1 + 1; };
}

Shape disc(double cx, double cy, double r)
{
    return [=](double x, double y) {
        const double dx = x - cx;
        const double dy = y - cy;
        return dx * dx + dy * dy <= r * r;
    };
}

Shape ellipse(double cx, double cy, double rx, double ry)
{
    return [=](double x, double y) {
        const double dx = (x - cx) / rx;
        const double dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

Shape ring(double cx, double cy, double rInner, double rOuter)
{
    return [=](double x, double y) {
        const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 <= rOuter * rOuter && d2 > rInner * rInner;
    };
}

double distanceToSegment(Point p, Point a, Point b, double* along)
{
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0.0;
    if (along != nullptr)
        *along = t;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = p.x - (a.x + t * vx);
    const double dy = p.y - (a.y + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

Shape band(Point a, Point b, double halfWidth)
{
    return [=](double x, double y) { return distanceToSegment({x, y}, a, b) <= halfWidth; };
}

Shape bar(Point a, Point b, double halfWidth)
{
    return [=](double x, double y) {
        double t = 0;
        const double d = distanceToSegment({x, y}, a, b, &t);
        return t >= 0.0 && t <= 1.0 && d <= halfWidth;
    };
}

Shape polygon(std::vector<Point> points)
{
    return [pts = std::move(points)](double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point& a = pts[i];
            const Point& b = pts[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    };
}

Shape roundRect(double x0, double y0, double x1, double y1, double r)
{
    return [=](double x, double y) {
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return false;
        const double cx = std::clamp(x, x0 + r, x1 - r);
        const double cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

Shape unite(Shape a, Shape b)
{
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

} // namespace artgen
