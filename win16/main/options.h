// The layer's own command-line options, read before WinMain:
//   --screen=WxH  --scale=N  --fullscreen  --headless[=SCRIPT]
// Everything else (and everything after "--") is the program's command line.
#pragma once

#include "win16/backend/sdl/sdl_backend.h"

#include <string>

namespace win16::launch {

enum class BackendKind { Sdl, Headless };

struct LaunchOptions {
    int width = 1024;
    int height = 768;
    int scale = 0; // 0: the largest that fits
    backend::WindowMode mode = backend::WindowMode::Windowed;
    BackendKind backend = BackendKind::Sdl;
    std::string script;      // headless script file, empty for none
    std::string commandLine; // the program's arguments joined by spaces
};

struct ParsedOptions {
    LaunchOptions options;
    std::string error; // empty when the options were good
};

ParsedOptions parseOptions(int argc, const char* const* argv);

} // namespace win16::launch
