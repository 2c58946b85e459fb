// Presenting through the SDL backend (one dirty 32 x 32 cell, a full frame)
// against a plain SDL software window of the same size. Needs a display
// (run under xvfb-run); each benchmark skips itself without one.
#include "win16/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using win16::backend::Backend;
using win16::backend::PixelView;
using win16::backend::ScreenRect;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kCell = 32;

std::unique_ptr<Backend> openBackend(benchmark::State& state, int scale)
{
    win16::backend::SdlSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.scale = scale;
    settings.title = "present_bench";
    std::string error;
    auto backend = win16::backend::openSdlBackend(settings, error);
    if (!backend)
        state.SkipWithError(error.c_str());
    return backend;
}

// Changes the pixels of `rect` so that every frame presents new content.
void paint(std::vector<uint32_t>& screen, const ScreenRect& rect, uint32_t colour)
{
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        std::fill_n(&screen[static_cast<size_t>(y) * kWidth + rect.x], rect.width, colour);
}

void presentRect(benchmark::State& state, const ScreenRect& rect)
{
    auto backend = openBackend(state, static_cast<int>(state.range(0)));
    if (!backend)
        return;
    std::vector<uint32_t> screen(static_cast<size_t>(kWidth) * kHeight, 0);
    PixelView view { screen.data(), kWidth, kHeight, kWidth };
    uint32_t colour = 0;
    for (auto _ : state) {
        paint(screen, rect, colour += 0x010203);
        backend->present(view, std::span(&rect, 1));
    }
}

void BM_BackendPresentCell(benchmark::State& state)
{
    presentRect(state, ScreenRect { 320, 256, kCell, kCell });
}

void BM_BackendPresentFull(benchmark::State& state)
{
    presentRect(state, ScreenRect { 0, 0, kWidth, kHeight });
}

// The baseline: a plain SDL window, its surface filled and shown directly.
void plainRect(benchmark::State& state, const SDL_Rect& rect)
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        state.SkipWithError(SDL_GetError());
        SDL_Quit();
        return;
    }
    Uint32 colour = 0;
    for (auto _ : state) {
        SDL_FillRect(surface, &rect, colour += 0x010203);
        SDL_UpdateWindowSurfaceRects(window, &rect, 1);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void BM_PlainSdlCell(benchmark::State& state)
{
    plainRect(state, SDL_Rect { 320, 256, kCell, kCell });
}

void BM_PlainSdlFull(benchmark::State& state)
{
    plainRect(state, SDL_Rect { 0, 0, kWidth, kHeight });
}

BENCHMARK(BM_BackendPresentCell)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackendPresentFull)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSdlCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSdlFull)->Unit(benchmark::kMicrosecond);

} // namespace
