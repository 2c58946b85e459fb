// The SDL2 backend: one host window showing the framebuffer at an integer
// scale through the window surface, host input turned into seam events.
#pragma once

#include "win16/backend/backend.h"

#include <memory>
#include <string>

namespace win16::backend {

enum class WindowMode { Windowed, Fullscreen };

struct SdlSettings {
    int width = 1024;
    int height = 768;
    int scale = 0; // 0: the largest that fits the monitor's usable area
    WindowMode mode = WindowMode::Windowed;
    std::string title = "Win16";
};

// Opens the host window; nullptr (with `error` set) when there is no display.
std::unique_ptr<Backend> openSdlBackend(const SdlSettings& settings, std::string& error);

} // namespace win16::backend
