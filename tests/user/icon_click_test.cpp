// Presses on a minimized window's icon: a click opens its system menu, a
// drag moves it, a double click restores it; for an icon inside its parent
// and for a top-level one alike.
#include "user_fixture.h"

#include <algorithm>

namespace usertest {
namespace {

using win16::backend::EventType;

enum class Where { InParent, TopLevel };

struct IconCase {
    const char* name;
    Where where;
};

void PrintTo(const IconCase& c, std::ostream* os)
{
    *os << c.name;
}

class IconClick : public UserTest, public ::testing::WithParamInterface<IconCase> {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        registerClass("Rec", 0, HBRUSH(COLOR_WINDOW + 1));
        HWND parent = 0;
        if (GetParam().where == Where::InParent)
            parent = topLevel("Rec", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400, 300);
        DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
        m_icon = parent ? child("Rec", parent, style, 100, 50, 150, 100)
                        : topLevel("Rec", style, 100, 50, 150, 100);
        pump();
        ShowWindow(m_icon, SW_MINIMIZE);
        pump();
        ASSERT_TRUE(IsIconic(m_icon));
        GetWindowRect(m_icon, &m_start);
        m_x = (m_start.left + m_start.right) / 2;
        m_y = m_start.top + GetSystemMetrics(SM_CYICON) / 2;
        log().clear();
    }

    // Escape twice: the first may only close the drop-down.
    void injectEscapes()
    {
        for (int i = 0; i < 2; ++i) {
            for (EventType type : {EventType::KeyDown, EventType::KeyUp}) {
                win16::backend::Event e;
                e.type = type;
                e.virtualKey = VK_ESCAPE;
                m_backend->inject(e);
            }
        }
    }

    // The system menu's drop-downs the icon's window was told about.
    int systemMenuPopups()
    {
        return int(std::count_if(log().begin(), log().end(), [&](const Logged& e) {
            return e.hwnd == m_icon && e.message == WM_INITMENUPOPUP && HIWORD(e.lParam) != 0;
        }));
    }

    RECT now()
    {
        RECT r;
        GetWindowRect(m_icon, &r);
        return r;
    }

    HWND m_icon = 0;
    RECT m_start {};
    int m_x = 0, m_y = 0;
};

TEST_P(IconClick, ClickOpensTheSystemMenu)
{
    inject(EventType::MouseDown, m_x, m_y);
    inject(EventType::MouseUp, m_x, m_y);
    injectEscapes();
    pump();
    EXPECT_EQ(systemMenuPopups(), 1);
    EXPECT_TRUE(IsIconic(m_icon));
    RECT r = now();
    EXPECT_EQ(r.left, m_start.left);
    EXPECT_EQ(r.top, m_start.top);
}

TEST_P(IconClick, TheMenuDropsUnderTheIcon)
{
    inject(EventType::MouseDown, m_x, m_y);
    inject(EventType::MouseUp, m_x, m_y);
    POINT under {SHORT(m_x - GetSystemMetrics(SM_CXICON) / 2 + 4),
                 SHORT(m_start.top + GetSystemMetrics(SM_CYICON) + 4)};
    HWND found = 0;
    m_backend->setIdleHandler([&] {
        if (found)
            return false;
        found = WindowFromPoint(under);
        injectEscapes();
        return true;
    });
    pump();
    ASSERT_NE(found, 0);
    EXPECT_NE(found, m_icon) << "no menu under the icon";
    EXPECT_NE(found, GetParent(m_icon));
    EXPECT_NE(found, GetDesktopWindow());
}

TEST_P(IconClick, ShakeWithinTheClickSquareIsStillAClick)
{
    inject(EventType::MouseDown, m_x, m_y);
    inject(EventType::MouseMove, m_x + 1, m_y - 1);
    inject(EventType::MouseUp, m_x + 1, m_y - 1);
    injectEscapes();
    pump();
    EXPECT_EQ(systemMenuPopups(), 1);
    EXPECT_EQ(now().left, m_start.left);
}

TEST_P(IconClick, DragMovesTheIconWithoutTheMenu)
{
    inject(EventType::MouseDown, m_x, m_y);
    inject(EventType::MouseMove, m_x + 40, m_y - 30);
    inject(EventType::MouseUp, m_x + 40, m_y - 30);
    pump();
    EXPECT_EQ(systemMenuPopups(), 0);
    RECT r = now();
    EXPECT_EQ(r.left, m_start.left + 40);
    EXPECT_EQ(r.top, m_start.top - 30);
    EXPECT_TRUE(IsIconic(m_icon));
}

TEST_P(IconClick, DoubleClickRestores)
{
    for (int i = 0; i < 2; ++i) {
        inject(EventType::MouseDown, m_x, m_y);
        inject(EventType::MouseUp, m_x, m_y);
    }
    pump();
    EXPECT_FALSE(IsIconic(m_icon));
    RECT r = now();
    EXPECT_EQ(r.right - r.left, 150);
}

TEST_P(IconClick, SlowSecondClickOnlyClosesTheMenu)
{
    inject(EventType::MouseDown, m_x, m_y);
    inject(EventType::MouseUp, m_x, m_y);
    // The open menu waits; the time passes, then the second click comes.
    m_backend->advance(GetDoubleClickTime() + 100);
    bool clickedAgain = false;
    m_backend->setIdleHandler([&] {
        if (clickedAgain)
            return false;
        clickedAgain = true;
        inject(EventType::MouseDown, m_x, m_y);
        inject(EventType::MouseUp, m_x, m_y);
        return true;
    });
    pump();
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(systemMenuPopups(), 1);
    EXPECT_TRUE(IsIconic(m_icon));
}

INSTANTIATE_TEST_SUITE_P(Icons, IconClick,
                         ::testing::Values(IconCase {"InParent", Where::InParent},
                                           IconCase {"TopLevel", Where::TopLevel}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace usertest
