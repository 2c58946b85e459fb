/* HELLO: a small Win16 program. A main window with a caption; a child
 * window with its own caption and minimize box that can be dragged about
 * and minimized, and that shows a tick counter driven by a timer; a left
 * click in the main window leaves a red mark there. */
#include "win16.h"
#include "win16/winmain.h"

#define IDT_TICK 1
#define TICK_MS 500
#define MAX_MARKS 64
#define MARK_HALF 3

static const char szMainClass[] = "HelloMain";
static const char szChildClass[] = "HelloChild";

/* The program's one record. */
static struct {
    HINSTANCE hInstance;
    HWND hwndMain;
    HWND hwndCounter;
    UINT ticks;
    int markCount;
    POINT marks[MAX_MARKS];
} app;

static void addMark(HWND hwnd, LPARAM lParam)
{
    POINT pt = MAKEPOINT(lParam);
    RECT rc;

    if (app.markCount >= MAX_MARKS)
        return;
    app.marks[app.markCount++] = pt;
    SetRect(&rc, pt.x - MARK_HALF, pt.y - MARK_HALF, pt.x + MARK_HALF + 1, pt.y + MARK_HALF + 1);
    InvalidateRect(hwnd, &rc, FALSE);
}

static void paintMarks(HWND hwnd)
{
    PAINTSTRUCT ps;
    HBRUSH hbrRed;
    RECT rc;
    int i;

    BeginPaint(hwnd, &ps);
    hbrRed = CreateSolidBrush(RGB(255, 0, 0));
    for (i = 0; i < app.markCount; i++) {
        SetRect(&rc, app.marks[i].x - MARK_HALF, app.marks[i].y - MARK_HALF,
            app.marks[i].x + MARK_HALF + 1, app.marks[i].y + MARK_HALF + 1);
        FillRect(ps.hdc, &rc, hbrRed);
    }
    DeleteObject(hbrRed);
    EndPaint(hwnd, &ps);
}

static void tick(HWND hwnd)
{
    char szTitle[64];

    app.ticks++;
    wsprintf(szTitle, "Hello - %u ticks", app.ticks);
    SetWindowText(hwnd, szTitle);
    InvalidateRect(app.hwndCounter, NULL, TRUE);
}

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        SetTimer(hwnd, IDT_TICK, TICK_MS, NULL);
        return 0;
    case WM_LBUTTONDOWN:
        addMark(hwnd, lParam);
        return 0;
    case WM_TIMER:
        tick(hwnd);
        return 0;
    case WM_PAINT:
        paintMarks(hwnd);
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd, IDT_TICK);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

static void paintCounter(HWND hwnd)
{
    PAINTSTRUCT ps;
    char szText[32];
    int length;

    BeginPaint(hwnd, &ps);
    length = wsprintf(szText, "Ticks: %u", app.ticks);
    SetBkMode(ps.hdc, TRANSPARENT);
    TextOut(ps.hdc, 8, 8, szText, length);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK CounterWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paintCounter(hwnd);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

static BOOL registerClasses(HINSTANCE hInstance)
{
    WNDCLASS wc;

    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = 0;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = NULL;
    wc.lpszClassName = szMainClass;
    if (!RegisterClass(&wc))
        return FALSE;

    wc.lpfnWndProc = CounterWndProc;
    wc.hbrBackground = CreateSolidBrush(RGB(255, 255, 192));
    wc.lpszClassName = szChildClass;
    return RegisterClass(&wc) != 0;
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    MSG msg;

    (void)lpCmdLine;
    if (!hPrevInstance && !registerClasses(hInstance))
        return 1;
    app.hInstance = hInstance;
    app.hwndMain = CreateWindow(szMainClass, "Hello", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
        0, 0, 640, 480, 0, 0, hInstance, NULL);
    if (!app.hwndMain)
        return 1;
    app.hwndCounter = CreateWindow(szChildClass, "Counter",
        WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_MINIMIZEBOX | WS_CLIPSIBLINGS,
        300, 40, 200, 120, app.hwndMain, 0, hInstance, NULL);
    ShowWindow(app.hwndMain, nCmdShow);
    UpdateWindow(app.hwndMain);

    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}
