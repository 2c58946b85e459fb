// A fresh layer context with a small colour bitmap selected into a memory DC.
#pragma once

#include "win16.h"
#include "win16/core/context.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

inline bool sameRect(const RECT& a, RECT b)
{
    return EqualRect(&a, &b);
}

class GdiTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 24;

    void SetUp() override
    {
        win16::Context::instance().reset();
        m_dc = CreateCompatibleDC(0);
        m_bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        m_oldBitmap = SelectObject(m_dc, m_bitmap);
        fill(RGB(255, 255, 255));
    }

    void TearDown() override
    {
        SelectObject(m_dc, m_oldBitmap);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
        win16::Context::instance().reset();
    }

    void fill(COLORREF color)
    {
        HBRUSH brush = CreateSolidBrush(color);
        RECT all {0, 0, kWidth, kHeight};
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }

    // The points whose colour is not `background`.
    std::set<std::pair<int, int>> marked(COLORREF background = RGB(255, 255, 255)) const
    {
        std::set<std::pair<int, int>> points;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (GetPixel(m_dc, x, y) != background)
                    points.insert({x, y});
        return points;
    }

    static std::string describe(const std::set<std::pair<int, int>>& points)
    {
        std::string s;
        for (auto [x, y] : points)
            s += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        return s.empty() ? "none" : s;
    }

    HDC m_dc = 0;
    HBITMAP m_bitmap = 0;
    HGDIOBJ m_oldBitmap = 0;
};
