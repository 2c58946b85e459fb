// FindWindow across processes: a forked copy announces a window class; this
// process finds it, and BringWindowToTop asks the other copy to raise it.
#include "user_fixture.h"

#include "win16/core/context.h"
#include "win16/kernel/instance_channel.h"
#include "win16/user/user_internal.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <string>

namespace usertest {
namespace {

class RemoteTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        win16::user::setInstanceChannel(win16::user::InstanceChannel::On);
    }
};

// The child: one window of `cls`, a loop that answers requests, and an exit
// code that says whether it was asked to raise.
[[noreturn]] void runChild(const std::string& cls, int readyFd, const char* display = nullptr)
{
    if (display)
        setenv("DISPLAY", display, 1);
    WNDCLASS wc {};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = cls.c_str();
    RegisterClass(&wc);
    HWND hwnd = CreateWindow(cls.c_str(), "Remote", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                             100, 0, 0, 0, nullptr);
    char ok = hwnd ? 1 : 0;
    (void)!write(readyFd, &ok, 1);
    close(readyFd);
    auto* backend = static_cast<win16::backend::HeadlessBackend*>(&win16::backend::current());
    // Each PeekMessage answers the channel; give up after a few seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->raiseCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::_Exit(backend->raiseCount() > 0 ? 0 : 3);
}

TEST_F(RemoteTest, FindsAndRaisesTheOtherCopysWindow)
{
    std::string cls = "RemoteTest" + std::to_string(getpid());
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        runChild(cls, fds[1]);
    }
    close(fds[1]);
    char ok = 0;
    ASSERT_EQ(read(fds[0], &ok, 1), 1);
    close(fds[0]);
    ASSERT_EQ(ok, 1);

    HWND found = FindWindow(cls.c_str(), nullptr);
    EXPECT_NE(found, 0);
    EXPECT_TRUE(IsWindow(found));
    BringWindowToTop(found);
    EXPECT_EQ(FindWindow("NoSuchClassAnywhere", nullptr), 0);

    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other copy was not asked to raise";
}

TEST_F(RemoteTest, ACopyOnAnotherDisplayIsNotFound)
{
    std::string cls = "RemoteDisplay" + std::to_string(getpid());
    const char* before = std::getenv("DISPLAY");
    std::string saved = before ? before : "";
    setenv("DISPLAY", ":901", 1);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        runChild(cls, fds[1], ":902");
    }
    close(fds[1]);
    char ok = 0;
    ASSERT_EQ(read(fds[0], &ok, 1), 1);
    close(fds[0]);
    EXPECT_EQ(FindWindow(cls.c_str(), nullptr), 0);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (before)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

TEST_F(UserTest, WithTheChannelOffNothingIsAnnounced)
{
    WNDCLASS wc {};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "QuietClass";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("QuietClass", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    ASSERT_NE(hwnd, 0);
    EXPECT_EQ(win16::kernel::instanceChannelDescriptor(), -1) << "this process listens";
}

} // namespace
} // namespace usertest
