// What the SDL backend needs of Xlib itself: the errors SDL leaves to Xlib's default handlers.
#pragma once

namespace win16::backend {

// To be called before SDL's video starts, so that SDL's own handler passes errors on to ours.
// Drops BadWindow from a SendEvent (SDL's wake-up message to a window the program has just
// destroyed); any other error is reported in one line and ends the process, as Xlib would.
// A lost connection to the server is one line too, and the process ends without running its
// destructors (closing the window would wait on the dead connection).
void handleXErrors();

} // namespace win16::backend
