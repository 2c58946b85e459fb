// SDL wakes its waiting event loop by sending the window a message over a second X
// connection. When that window goes at once (the key that quits), the server may take the
// message after the window is gone, and the BadWindow error surfaces when SDL closes that
// connection at exit, after it has put back the handler it found: Xlib's default one, which
// ends the process with status 1. A handler of ours installed first is the one put back. A
// connection lost ends the process at once, without the destructors that would wait on it.
#include "sdl_x11.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdio>
#include <cstdlib>

namespace win16::backend {
namespace {

int onXError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
    std::exit(1);
}

// The connection itself gone (the server ended): Xlib's own handler calls
// exit, whose destructors close the window over the dead connection and
// wait for its answer for ever. Nothing can be shown any more: end at once.
int onConnectionLost(Display* display)
{
    std::fprintf(stderr, "X connection to %s lost\n", DisplayString(display));
    std::_Exit(1);
}

} // namespace

void handleXErrors()
{
    XSetErrorHandler(onXError);
    XSetIOErrorHandler(onConnectionLost);
}

} // namespace win16::backend
