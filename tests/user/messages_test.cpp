// Message order: creation, destruction, activation, focus; the queue.
#include "user_fixture.h"

#include "win16/user/user_internal.h"

namespace usertest {
namespace {

class MessagesTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        registerClass("Rec");
    }
};

TEST_F(MessagesTest, CreationSendsMessagesInPlatformOrder)
{
    HWND hwnd = topLevel("Rec", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100);
    ASSERT_NE(hwnd, 0);
    std::vector<UINT> wanted {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE,
                              WM_CREATE,        WM_SIZE,     WM_MOVE};
    EXPECT_EQ(names(messagesOf(hwnd, wanted)),
              "GETMINMAXINFO NCCREATE NCCALCSIZE CREATE SIZE MOVE");
}

TEST_F(MessagesTest, CreateReturningMinusOneFailsAndDestroys)
{
    WNDPROC refuse = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        RecordingProc(h, m, w, l);
        return m == WM_CREATE ? -1 : DefWindowProc(h, m, w, l);
    };
    registerClass("Refuse", 0, 0, 0, refuse);
    HWND hwnd = topLevel("Refuse", WS_OVERLAPPED, 0, 0, 50, 50);
    EXPECT_EQ(hwnd, 0);
    EXPECT_EQ(names(messagesOf(0, {WM_CREATE, WM_DESTROY, WM_NCDESTROY})),
              "CREATE DESTROY NCDESTROY");
}

TEST_F(MessagesTest, ChildrenAreDestroyedAfterTheParentsDestroy)
{
    HWND parent = topLevel("Rec", WS_OVERLAPPED, 0, 0, 300, 200);
    HWND kid = child("Rec", parent, 0, 0, 0, 10, 10);
    log().clear();
    EXPECT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> got;
    for (auto& e : log()) {
        if (e.message == WM_DESTROY || e.message == WM_NCDESTROY)
            got.push_back({e.hwnd, e.message});
    }
    std::vector<std::pair<HWND, UINT>> expected {
        {parent, WM_DESTROY}, {kid, WM_DESTROY}, {kid, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(kid));
}

TEST_F(MessagesTest, OwnedWindowsGoWithTheirOwner)
{
    HWND owner = topLevel("Rec", WS_OVERLAPPED, 0, 0, 300, 200);
    HWND owned = CreateWindow("Rec", "", WS_POPUP, 0, 0, 50, 50, owner, 0, 0, nullptr);
    EXPECT_EQ(GetParent(owned), owner);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
}

TEST_F(MessagesTest, ActivationSendsNcActivateActivateSetFocus)
{
    HWND first = topLevel("Rec", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100);
    HWND second = topLevel("Rec", WS_OVERLAPPEDWINDOW, 50, 50, 200, 100);
    ShowWindow(first, SW_SHOW);
    ShowWindow(second, SW_SHOW);
    log().clear();
    SetActiveWindow(first);
    std::vector<UINT> wanted {WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};
    EXPECT_EQ(names(messagesOf(second, wanted)), "NCACTIVATE ACTIVATE KILLFOCUS");
    EXPECT_EQ(names(messagesOf(first, wanted)), "NCACTIVATE ACTIVATE SETFOCUS");
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), first);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), first) << "activation brings to top";
}

TEST_F(MessagesTest, ShowWindowShowsThenActivates)
{
    HWND hwnd = topLevel("Rec", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100);
    log().clear();
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWNORMAL)) << "was hidden";
    std::vector<UINT> wanted {WM_SHOWWINDOW, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS};
    EXPECT_EQ(names(messagesOf(hwnd, wanted)), "SHOWWINDOW NCACTIVATE ACTIVATE SETFOCUS");
    EXPECT_TRUE(IsWindowVisible(hwnd));
    log().clear();
    EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
    EXPECT_EQ(names(messagesOf(hwnd, {WM_SHOWWINDOW, WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS})),
              "SHOWWINDOW KILLFOCUS NCACTIVATE ACTIVATE");
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(MessagesTest, MoveAndSizeSendMoveAndSize)
{
    HWND hwnd = topLevel("Rec", WS_POPUP, 0, 0, 200, 100);
    log().clear();
    MoveWindow(hwnd, 10, 20, 200, 100, TRUE);
    EXPECT_EQ(names(messagesOf(hwnd, {WM_MOVE, WM_SIZE})), "MOVE");
    log().clear();
    SetWindowPos(hwnd, 0, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(names(messagesOf(hwnd, {WM_MOVE, WM_SIZE})), "SIZE");
    EXPECT_EQ(log().back().lParam, MAKELONG(300, 150));
}

TEST_F(MessagesTest, FocusMovesWithKillFocusFirst)
{
    HWND top = topLevel("Rec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND a = child("Rec", top, WS_VISIBLE, 0, 0, 20, 20, 1);
    HWND b = child("Rec", top, WS_VISIBLE, 30, 0, 20, 20, 2);
    SetFocus(a);
    log().clear();
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(log()[0].hwnd, a);
    EXPECT_EQ(log()[0].message, WM_KILLFOCUS);
    EXPECT_EQ(log()[0].wParam, b);
    EXPECT_EQ(log()[1].hwnd, b);
    EXPECT_EQ(log()[1].message, WM_SETFOCUS);
    EXPECT_EQ(log()[1].wParam, a);
}

TEST_F(MessagesTest, DestroyingTheActiveWindowActivatesTheOwner)
{
    HWND owner = topLevel("Rec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND popup = CreateWindow("Rec", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, owner, 0, 0,
                              nullptr);
    EXPECT_EQ(GetActiveWindow(), popup);
    DestroyWindow(popup);
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(MessagesTest, ActivatingAnOwnerKeepsItsOwnedWindowsAbove)
{
    HWND owner = topLevel("Rec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200);
    HWND owned = CreateWindow("Rec", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, owner, 0, 0,
                              nullptr);
    HWND other = topLevel("Rec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200);
    ASSERT_EQ(GetActiveWindow(), other);
    SetActiveWindow(owner);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), owned);
    EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner);
}

TEST_F(MessagesTest, PostedMessagesComeInOrderThenQuit)
{
    HWND hwnd = topLevel("Rec", WS_OVERLAPPED, 0, 0, 50, 50);
    PostMessage(hwnd, WM_USER + 1, 1, 0);
    PostMessage(hwnd, WM_USER + 2, 2, 0);
    PostQuitMessage(7);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, UINT(WM_USER + 1));
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, UINT(WM_USER + 2));
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7);
}

TEST_F(MessagesTest, PeekMessageNoRemoveLeavesTheMessage)
{
    HWND hwnd = topLevel("Rec", WS_OVERLAPPED, 0, 0, 50, 50);
    PostMessage(hwnd, WM_USER, 0, 0);
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, 0, WM_USER, WM_USER, PM_NOREMOVE));
    EXPECT_TRUE(PeekMessage(&msg, 0, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_USER, WM_USER, PM_REMOVE));
}

TEST_F(MessagesTest, ModalLoopRepostsQuit)
{
    PostQuitMessage(3);
    EXPECT_EQ(win16::user::runModalLoop([] { return false; }), win16::user::LoopEnd::Quit);
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.wParam, 3);
}

TEST_F(MessagesTest, CloseDestroysByDefault)
{
    HWND hwnd = topLevel("Rec", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50);
    SendMessage(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(MessagesTest, WindowTextRoundTripsAndCuts)
{
    HWND hwnd = topLevel("Rec", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50);
    SetWindowText(hwnd, "Hello world");
    char buffer[6];
    EXPECT_EQ(GetWindowText(hwnd, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "Hello");
    EXPECT_EQ(GetWindowTextLength(hwnd), 11);
}

TEST_F(MessagesTest, FindWindowComparesClassWithoutCase)
{
    HWND hwnd = topLevel("Rec", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50);
    EXPECT_EQ(FindWindow("REC", nullptr), hwnd);
    EXPECT_EQ(FindWindow("rec", "Top"), hwnd);
    EXPECT_EQ(FindWindow("rec", "Other"), 0);
}

TEST_F(MessagesTest, PointersComeBackFromAnLParamAndALong)
{
    static int onStatics = 0;
    int onStack = 0;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 64);
    void* locked = GlobalLock(block);
    const void* places[] = {&onStatics, &onStack, locked, "a literal"};
    for (const void* place : places) {
        LONG asLong = (LPARAM)place;
        EXPECT_EQ((const void*)(LPARAM)asLong, place);
    }
    EXPECT_EQ((LPCSTR)(LPARAM)0, nullptr);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST(LParamDeathTest, APointerAbove2GiBStopsTheProgramWithTheReason)
{
    void* high = reinterpret_cast<void*>(uintptr_t(1) << 40);
    EXPECT_DEATH((void)(LPARAM)high, "a pointer to 0x10000000000 was cast to an LPARAM");
}

} // namespace
TEST_F(MessagesTest, RegisteredMessagesAreOneNumberPerNameInAnyCase)
{
    UINT find = RegisterWindowMessage("commdlg_FindReplace");
    UINT other = RegisterWindowMessage("Tilewright.Other");
    EXPECT_GE(find, 0xC000u);
    EXPECT_GE(other, 0xC000u);
    EXPECT_NE(find, other);
    EXPECT_EQ(RegisterWindowMessage("COMMDLG_FINDREPLACE"), find);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
    WNDCLASS wc {};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "AfterMessages";
    ATOM atom = RegisterClass(&wc);
    EXPECT_NE(atom, find) << "class atoms and messages share one range";
    EXPECT_NE(atom, other);
}

namespace {

// The presents the host had made as each mouse move reached the window, and
// the colour the host showed then at the window's middle.
struct SeenAtMove {
    int presents;
    uint32_t shown;
};
win16::backend::HeadlessBackend* g_watched = nullptr;
std::vector<SeenAtMove>& seenAtMoves()
{
    static std::vector<SeenAtMove> seen;
    return seen;
}

LRESULT CALLBACK WatchingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE)
        seenAtMoves().push_back({g_watched->presentCount(), g_watched->frame().pixel(100, 100)});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The first picture reaches the host as soon as it is painted, ahead of the
// input that came while the program started; later input waits for no
// present of its own.
TEST_F(MessagesTest, TheFirstPictureIsShownBeforeTheInputWaitingBehindIt)
{
    g_watched = m_backend;
    seenAtMoves().clear();
    registerClass("Watch", 0, (HBRUSH)GetStockObject(WHITE_BRUSH), 0, WatchingProc);
    HWND hwnd = topLevel("Watch", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    ASSERT_NE(hwnd, 0);
    inject(win16::backend::EventType::MouseMove, 100, 100);
    inject(win16::backend::EventType::MouseMove, 101, 100);
    pump();
    ASSERT_EQ(seenAtMoves().size(), 2u);
    EXPECT_EQ(seenAtMoves()[0].presents, 1) << "shown once before the first input";
    EXPECT_EQ(seenAtMoves()[0].shown, 0xFFFFFFu) << "the painted window, shown";
    EXPECT_EQ(seenAtMoves()[1].presents, 1) << "no present per input event";

    inject(win16::backend::EventType::MouseMove, 102, 100);
    inject(win16::backend::EventType::MouseMove, 103, 100);
    pump();
    ASSERT_EQ(seenAtMoves().size(), 4u);
    EXPECT_EQ(seenAtMoves()[2].presents, 1) << "after the first picture, input goes first";
    EXPECT_EQ(seenAtMoves()[3].presents, 1);
}

} // namespace

} // namespace usertest
