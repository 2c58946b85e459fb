// The SDL backend's X error handlers on a real X server: the wake-up message SDL sends to a
// window that is already gone must not end the program; any other error still does, and so
// does a lost connection, at once.
#include "win16/backend/sdl/sdl_backend.h"
#include "win16/backend/sdl/sdl_x11.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

// Last: Xlib's macros (None, Bool, Status) would clash with names in the headers above.
#include <X11/Xlib.h>

namespace win16::backend {
namespace {

// An id no client was given: the server answers BadWindow for it.
constexpr Window kGoneWindow = 0x1fffffff;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using OwnedDisplay = std::unique_ptr<Display, DisplayCloser>;

OwnedDisplay openDisplay()
{
    OwnedDisplay display(XOpenDisplay(nullptr));
    if (!display)
        ADD_FAILURE() << "no X display (this suite runs under Xvfb)";
    return display;
}

void sendToGoneWindow(Display* display)
{
    XClientMessageEvent message {};
    message.type = ClientMessage;
    message.format = 8;
    XSendEvent(display, kGoneWindow, False, NoEventMask, reinterpret_cast<XEvent*>(&message));
    XSync(display, False);
}

SdlSettings smallWindow()
{
    SdlSettings settings;
    settings.width = 64;
    settings.height = 48;
    settings.scale = 1;
    settings.title = "sdl_x11_test";
    return settings;
}

// Every socket of the process cut, as the X server's end would cut its connections.
void cutEverySocket()
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        int fd = std::stoi(entry.path().filename().string());
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode))
            shutdown(fd, SHUT_RDWR);
    }
}

TEST(SdlX11Test, AMessageToAGoneWindowIsDropped)
{
    handleXErrors();
    OwnedDisplay display = openDisplay();
    ASSERT_TRUE(display);
    sendToGoneWindow(display.get());
    SUCCEED() << "the process is still running";
}

TEST(SdlX11Test, OtherErrorsStillEndTheProgramInOneLine)
{
    EXPECT_EXIT(
        {
            handleXErrors();
            OwnedDisplay display = openDisplay();
            XMapWindow(display.get(), kGoneWindow);
            XSync(display.get(), False);
        },
        testing::ExitedWithCode(1), "X error: .*BadWindow");
}

// SDL chains its own handler to the one it found, and puts that one back when it ends, so the
// message is dropped while the window is open and after it has gone.
TEST(SdlX11Test, TheHandlerHoldsWhileSdlRunsAndAfterIt)
{
    XSetErrorHandler(nullptr); // Xlib's own again: the backend must put ours in place
    OwnedDisplay display = openDisplay();
    ASSERT_TRUE(display);
    std::string error;
    std::unique_ptr<Backend> backend = openSdlBackend(smallWindow(), error);
    ASSERT_TRUE(backend) << error;
    sendToGoneWindow(display.get());
    backend.reset();
    sendToGoneWindow(display.get());
}

// With the window still open, as when the server ends under a running program: the process
// ends in one line instead of waiting for ever on the dead connection as it closes the window.
TEST(SdlX11Test, ALostConnectionEndsTheProgramAtOnce)
{
    EXPECT_EXIT(
        {
            alarm(20); // a process left waiting ends here, by a signal
            std::string error;
            std::unique_ptr<Backend> backend = openSdlBackend(smallWindow(), error);
            if (!backend)
                std::_Exit(3);
            install(std::move(backend));
            cutEverySocket();
            current().waitEvent(100);
            std::exit(0); // the loss went unnoticed
        },
        testing::ExitedWithCode(1), "X connection to .* lost");
}

} // namespace
} // namespace win16::backend
