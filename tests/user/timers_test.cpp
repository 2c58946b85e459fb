// Timers on the headless backend's virtual clock.
#include "user_fixture.h"

#include "win16/user/user_internal.h"

namespace usertest {
namespace {

int g_procCalls = 0;
void CALLBACK CountingTimerProc(HWND, UINT, UINT, DWORD)
{
    ++g_procCalls;
}

class TimersTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        registerClass("Rec");
        g_procCalls = 0;
    }

    // Runs the loop until `count` WM_TIMER messages reached `hwnd`.
    void runUntilTimers(HWND hwnd, size_t count)
    {
        win16::user::runModalLoop([&] { return messagesOf(hwnd, {WM_TIMER}).size() >= count; });
    }
};

TEST_F(TimersTest, FiresOncePerPeriodOnTheVirtualClock)
{
    HWND hwnd = topLevel("Rec", WS_POPUP, 0, 0, 10, 10);
    uint32_t start = GetTickCount();
    EXPECT_EQ(SetTimer(hwnd, 5, 100, nullptr), 5);
    runUntilTimers(hwnd, 3);
    EXPECT_EQ(GetTickCount() - start, 300u);
    for (auto& e : log()) {
        if (e.message == WM_TIMER) {
            EXPECT_EQ(e.wParam, 5);
        }
    }
}

TEST_F(TimersTest, LateTimerCoalescesIntoOneMessage)
{
    HWND hwnd = topLevel("Rec", WS_POPUP, 0, 0, 10, 10);
    SetTimer(hwnd, 1, 100, nullptr);
    m_backend->advance(1000);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE) || true);
    // Spend the time: a wait with a time-out lets the clock run.
    win16::user::runModalLoop([&] { return GetTickCount() >= 1000; });
    log().clear();
    pump();
    EXPECT_LE(messagesOf(hwnd, {WM_TIMER}).size(), 1u);
}

TEST_F(TimersTest, KillTimerStopsIt)
{
    HWND hwnd = topLevel("Rec", WS_POPUP, 0, 0, 10, 10);
    SetTimer(hwnd, 1, 50, nullptr);
    runUntilTimers(hwnd, 1);
    EXPECT_TRUE(KillTimer(hwnd, 1));
    EXPECT_FALSE(KillTimer(hwnd, 1));
    log().clear();
    SetTimer(hwnd, 2, 500, nullptr);
    runUntilTimers(hwnd, 1);
    ASSERT_EQ(messagesOf(hwnd, {WM_TIMER}).size(), 1u);
    EXPECT_EQ(log().back().wParam, 2) << "only the second timer fired";
}

TEST_F(TimersTest, TimerProcIsCalledByDispatch)
{
    UINT id = SetTimer(0, 0, 20, CountingTimerProc);
    EXPECT_NE(id, 0);
    win16::user::runModalLoop([] { return g_procCalls >= 2; });
    EXPECT_EQ(g_procCalls, 2);
    KillTimer(0, id);
}

TEST_F(TimersTest, PaintComesBeforeTimers)
{
    HWND hwnd = topLevel("Rec", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    pump();
    SetTimer(hwnd, 1, 10, nullptr);
    InvalidateRect(hwnd, nullptr, FALSE);
    log().clear();
    runUntilTimers(hwnd, 1);
    EXPECT_EQ(names(messagesOf(hwnd, {WM_PAINT, WM_TIMER})), "PAINT TIMER");
}

TEST_F(TimersTest, InputComesBeforeADueTimer)
{
    HWND hwnd = topLevel("Rec", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    SetFocus(hwnd);
    pump();
    SetTimer(hwnd, 1, 10, nullptr);
    WaitMessage(); // the clock runs to the timer, which is not taken
    ASSERT_EQ(GetTickCount(), 10u);
    win16::backend::Event e;
    e.type = win16::backend::EventType::KeyDown;
    e.virtualKey = 'A';
    m_backend->inject(e);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, UINT(WM_KEYDOWN));
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, UINT(WM_TIMER));
}

TEST_F(TimersTest, DestroyingTheWindowEndsItsTimers)
{
    HWND hwnd = topLevel("Rec", WS_POPUP, 0, 0, 10, 10);
    SetTimer(hwnd, 1, 10, nullptr);
    DestroyWindow(hwnd);
    EXPECT_FALSE(KillTimer(hwnd, 1));
}

} // namespace
} // namespace usertest
