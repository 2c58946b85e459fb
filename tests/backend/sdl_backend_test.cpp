// The SDL backend in-process on SDL's offscreen video driver: what it shows
// on the window surface and how SDL events become seam events.
#include "win16/backend/keys.h"
#include "win16/backend/screen_store.h"
#include "win16/backend/sdl/sdl_cursor.h"
#include "win16/backend/sdl/sdl_backend.h"
#include "win16/backend/sdl/sdl_surface.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace win16::backend {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr int kScale = 2;

class SdlBackendTest : public testing::Test {
protected:
    void SetUp() override { open(kScale); }
    void open(int scale)
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SdlSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.scale = scale;
        settings.title = "sdl_backend_test";
        std::string error;
        m_backend = openSdlBackend(settings, error);
        if (!m_backend)
            GTEST_SKIP() << "no offscreen video driver: " << error;
        m_window = onlyWindow();
        ASSERT_NE(m_window, nullptr);
        m_screen.assign(kWidth * kHeight, 0);
    }
    void TearDown() override { m_backend.reset(); }

    static SDL_Window* onlyWindow()
    {
        for (Uint32 id = 1; id < 1000; ++id) {
            if (SDL_Window* window = SDL_GetWindowFromID(id))
                return window;
        }
        return nullptr;
    }

    void present(const ScreenRect& rect)
    {
        m_backend->present(PixelView {m_screen.data(), kWidth, kHeight, kWidth},
                           std::span(&rect, 1));
    }

    uint32_t shown(int windowX, int windowY) const
    {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        auto* row = static_cast<Uint8*>(surface->pixels) + windowY * surface->pitch;
        return reinterpret_cast<uint32_t*>(row)[windowX] & 0xFFFFFF;
    }

    Event next(const SDL_Event& event)
    {
        SDL_Event copy = event;
        SDL_PushEvent(&copy);
        auto got = m_backend->waitEvent(1000);
        EXPECT_TRUE(got.has_value());
        return got.value_or(Event {});
    }

    SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod)
    {
        SDL_Event event {};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(m_window);
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        return event;
    }

    SDL_Event mouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        SDL_Event event {};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(m_window);
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = SDL_GetWindowID(m_window);
            event.button.button = button;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    std::unique_ptr<Backend> m_backend;
    SDL_Window* m_window = nullptr;
    std::vector<uint32_t> m_screen;
};

TEST_F(SdlBackendTest, ShowsOnlyTheDirtyAreaAtItsScale)
{
    EXPECT_EQ(m_backend->screenWidth(), kWidth);
    EXPECT_EQ(m_backend->screenHeight(), kHeight);
    std::fill(m_screen.begin(), m_screen.end(), 0x112233);
    present({0, 0, kWidth, kHeight});
    std::fill(m_screen.begin(), m_screen.end(), 0xAABBCC);
    present({10, 5, 3, 2});
    for (int y = 0; y < kHeight * kScale; ++y) {
        for (int x = 0; x < kWidth * kScale; ++x) {
            bool dirty = x / kScale >= 10 && x / kScale < 13 && y / kScale >= 5 && y / kScale < 7;
            ASSERT_EQ(shown(x, y), dirty ? 0xAABBCCu : 0x112233u)
                << "window pixel " << x << "," << y;
        }
    }
}

TEST_F(SdlBackendTest, EachScaleRepeatsEveryPixelAcrossAndDown)
{
    for (int scale : {1, 3, 4, 5}) {
        m_backend.reset();
        open(scale);
        ASSERT_NE(m_backend, nullptr);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                m_screen[y * kWidth + x] = static_cast<uint32_t>(0x010000 * y + x);
        }
        present({0, 0, kWidth, kHeight});
        for (int y = 0; y < kHeight * scale; ++y) {
            for (int x = 0; x < kWidth * scale; ++x)
                ASSERT_EQ(shown(x, y), static_cast<uint32_t>(0x010000 * (y / scale) + x / scale))
                    << "scale " << scale << ", window pixel " << x << "," << y;
        }
    }
}

TEST_F(SdlBackendTest, TheFirstFrameIsShownWholeWhateverIsDirty)
{
    std::fill(m_screen.begin(), m_screen.end(), 0x112233);
    present({10, 5, 3, 2});
    for (int y = 0; y < kHeight * kScale; ++y) {
        for (int x = 0; x < kWidth * kScale; ++x)
            ASSERT_EQ(shown(x, y), 0x112233u) << "window pixel " << x << "," << y;
    }
}

// The layer's screen drawn right in the window's memory at scale 1.
class SdlSharedScreenTest : public SdlBackendTest {
protected:
    void SetUp() override
    {
        open(1);
        if (!m_backend)
            return;
        m_store = std::make_shared<ScreenStore>(kWidth, kHeight);
        paint(0, 0, kWidth, kHeight, 0x102030);
        paint(5, 7, 9, 4, 0xA0B0C0);
    }
    void paint(int left, int top, int width, int height, uint32_t colour)
    {
        for (int y = top; y < top + height; ++y)
            std::fill_n(m_store->pixels() + y * m_store->stride() + left, width, colour);
    }
    uint32_t picture(int x, int y) const { return m_store->pixels()[y * m_store->stride() + x]; }
    static uint32_t expected(int x, int y)
    {
        return x >= 5 && x < 14 && y >= 7 && y < 11 ? 0xA0B0C0u : 0x102030u;
    }
    void expectPicture(const char* when) const
    {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(picture(x, y), expected(x, y))
                    << when << ": screen pixel " << x << "," << y;
        }
    }
    bool inWindowMemory(const uint32_t* pixels) const
    {
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        auto* first = static_cast<const Uint8*>(surface->pixels);
        auto* at = reinterpret_cast<const Uint8*>(pixels);
        return at >= first && at < first + static_cast<ptrdiff_t>(surface->h) * surface->pitch;
    }
    void share()
    {
        m_backend->shareScreen(m_store);
        ScreenRect all {0, 0, kWidth, kHeight};
        m_backend->present(m_store->view(), std::span(&all, 1));
    }
    void resize(int width, int height)
    {
        SDL_SetWindowSize(m_window, width, height);
        while (m_backend->waitEvent(20)) {
        }
    }

    std::shared_ptr<ScreenStore> m_store;
};

TEST_F(SdlSharedScreenTest, TheScreenIsDrawnInTheWindowsOwnMemory)
{
    m_backend->shareScreen(m_store);
    ASSERT_TRUE(m_store->lent()) << "lent as it is shared, before the first frame";
    EXPECT_TRUE(inWindowMemory(m_store->pixels()));
    expectPicture("lent before the first frame");
    share();
    ASSERT_TRUE(m_store->lent());
    EXPECT_TRUE(inWindowMemory(m_store->pixels()));
    expectPicture("lent");
    paint(20, 30, 2, 2, 0x0000FF);
    ScreenRect cell {20, 30, 2, 2};
    m_backend->present(m_store->view(), std::span(&cell, 1));
    EXPECT_EQ(shown(21, 31), 0x0000FFu);
    EXPECT_EQ(shown(6, 8), 0xA0B0C0u);
    EXPECT_EQ(shown(40, 2), 0x102030u);
}

TEST_F(SdlSharedScreenTest, AResizedWindowKeepsThePictureAndLendsWhereTheFrameFits)
{
    share();
    resize(kWidth + 20, kHeight + 10); // the frame centred, 10 and 5 pixels in
    ASSERT_TRUE(m_store->lent());
    EXPECT_TRUE(inWindowMemory(m_store->pixels()));
    expectPicture("in a larger window");
    EXPECT_EQ(shown(10 + 6, 5 + 8), 0xA0B0C0u);
    EXPECT_EQ(shown(10 + 40, 5 + 2), 0x102030u);
    EXPECT_EQ(shown(3, 3), 0u) << "the margin is black";

    resize(kWidth - 8, kHeight); // the frame no longer fits
    EXPECT_FALSE(m_store->lent());
    expectPicture("in a smaller window");
}

TEST_F(SdlSharedScreenTest, TheScreenMovesOutBeforeTheWindowGoes)
{
    share();
    ASSERT_TRUE(m_store->lent());
    m_backend.reset();
    EXPECT_FALSE(m_store->lent());
    expectPicture("after the backend");
}

TEST_F(SdlBackendTest, AScaledWindowCopiesTheScreen)
{
    auto store = std::make_shared<ScreenStore>(kWidth, kHeight);
    m_backend->shareScreen(store);
    ScreenRect all {0, 0, kWidth, kHeight};
    m_backend->present(store->view(), std::span(&all, 1));
    EXPECT_FALSE(store->lent());
}

// Without a scale asked for, the largest whose window fits the display's
// usable part: once for a screen more than half the display wide, as many
// times as fit for a small one.
TEST_F(SdlBackendTest, TheScaleLeftOpenIsTheLargestTheUsableDisplayHolds)
{
    SDL_Rect display;
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    m_backend.reset();
    const SDL_Point screens[] = {{display.w / 2 + 1, 16}, {16, display.h / 2 + 1}, {40, 30}};
    for (SDL_Point screen : screens) {
        SdlSettings settings;
        settings.width = screen.x;
        settings.height = screen.y;
        settings.scale = 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); // SDL_Quit forgot it
        std::string error;
        auto backend = openSdlBackend(settings, error);
        ASSERT_NE(backend, nullptr) << error;
        int expected = std::max(1, std::min(usable.w / screen.x, usable.h / screen.y));
        int width = 0, height = 0;
        SDL_GetWindowSize(onlyWindow(), &width, &height);
        EXPECT_EQ(width, screen.x * expected) << screen.x << " x " << screen.y;
        EXPECT_EQ(height, screen.y * expected) << screen.x << " x " << screen.y;
    }
}

TEST_F(SdlBackendTest, KeysCarryTheirCharacterAndModifiers)
{
    Event down = next(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL));
    EXPECT_EQ(down.type, EventType::KeyDown);
    EXPECT_EQ(down.virtualKey, 'S');
    EXPECT_EQ(down.ch, 0x13);
    EXPECT_EQ(down.modifiers, unsigned(ModControl));

    SDL_Event repeat = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, 0);
    repeat.key.repeat = 1;
    Event again = next(repeat);
    EXPECT_TRUE(again.repeat);
    EXPECT_EQ(again.ch, 13);

    Event shift = next(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0));
    EXPECT_EQ(shift.virtualKey, vk::Shift);
    EXPECT_EQ(shift.modifiers, unsigned(ModShift));
    Event shiftUp = next(keyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT));
    EXPECT_EQ(shiftUp.type, EventType::KeyUp);
    EXPECT_EQ(shiftUp.modifiers, 0u);
    EXPECT_EQ(shiftUp.ch, 0);
}

TEST_F(SdlBackendTest, TextBecomesWindows1252CharactersWithoutCtrlOrAlt)
{
    SDL_Event text {};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(m_window);
    SDL_strlcpy(text.text.text,
                "a\xC3\xA9\xE2\x82\xAC"
                "b",
                sizeof text.text.text);
    SDL_SetModState(KMOD_NONE);
    std::string got;
    SDL_PushEvent(&text);
    for (int i = 0; i < 4; ++i) {
        auto event = m_backend->waitEvent(1000);
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->type, EventType::Char);
        got += static_cast<char>(event->ch);
    }
    EXPECT_EQ(got,
              "a\xE9\x80"
              "b")
        << "the euro sign is Windows-1252's 0x80";

    // Under Ctrl the KeyDown's own character stands for the key.
    SDL_SetModState(KMOD_LCTRL);
    SDL_PushEvent(&text);
    EXPECT_FALSE(m_backend->waitEvent(50).has_value());
    SDL_SetModState(KMOD_NONE);
}

TEST_F(SdlBackendTest, AltGrTextIsTypedButAnAltLetterIsNot)
{
    SDL_Event text {};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(m_window);
    SDL_SetModState(KMOD_RALT);
    Event down = next(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q, KMOD_RALT));
    EXPECT_EQ(down.ch, 'q');
    SDL_strlcpy(text.text.text, "q", sizeof text.text.text);
    SDL_PushEvent(&text);
    SDL_strlcpy(text.text.text, "@", sizeof text.text.text);
    Event typed = next(text);
    EXPECT_EQ(typed.type, EventType::Char);
    EXPECT_EQ(typed.ch, '@');
    SDL_SetModState(KMOD_NONE);
}

// The right Alt is AltGr when the key pressed with it types other text than
// its own letter: no Alt reaches the layer, so no mnemonic fires. With keys
// that type nothing else it is Alt, as on a US keyboard.
TEST_F(SdlBackendTest, TheRightAltIsAltGrWhenItsKeyTypesOtherText)
{
    struct Press {
        SDL_Scancode scancode;
        SDL_Keycode sym;
        const char* text; // typed with the key, or nullptr
    };
    struct Case {
        const char* name;
        SDL_Keycode altSym; // how the layout names the right Alt
        std::vector<Press> presses;
        std::string expected; // D vk ch mods, U vk, C ch, one a line
    };
    const std::string menu = std::to_string(vk::Menu);
    const Case cases[] = {
        {"AltGr+Q types @", SDLK_RALT, {{SDL_SCANCODE_Q, SDLK_q, "@"}}, "D81/0/0 C64 U81 "},
        {"AltGr as SDLK_MODE, then 7 and E",
         SDLK_MODE,
         {{SDL_SCANCODE_7, SDLK_7, "{"}, {SDL_SCANCODE_E, SDLK_e, "\xC3\xA9"}},
         "D55/0/0 C123 U55 D69/0/0 C233 U69 "},
        {"right Alt+F is Alt+F",
         SDLK_RALT,
         {{SDL_SCANCODE_F, SDLK_f, "f"}},
         "D" + menu + "/0/4 D70/102/4 U70 U" + menu + " "},
        {"right Alt alone", SDLK_RALT, {}, "D" + menu + "/0/4 U" + menu + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Uint16 altMod = c.altSym == SDLK_MODE ? KMOD_MODE : KMOD_RALT;
        std::vector<SDL_Event> events;
        events.push_back(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RALT, c.altSym, altMod));
        for (const Press& p : c.presses) {
            events.push_back(keyEvent(SDL_KEYDOWN, p.scancode, p.sym, altMod));
            if (p.text) {
                SDL_Event text {};
                text.type = SDL_TEXTINPUT;
                text.text.windowID = SDL_GetWindowID(m_window);
                SDL_strlcpy(text.text.text, p.text, sizeof text.text.text);
                events.push_back(text);
            }
            events.push_back(keyEvent(SDL_KEYUP, p.scancode, p.sym, altMod));
        }
        events.push_back(keyEvent(SDL_KEYUP, SDL_SCANCODE_RALT, c.altSym, 0));
        SDL_SetModState(static_cast<SDL_Keymod>(altMod));
        for (SDL_Event& e : events)
            SDL_PushEvent(&e);
        std::string got;
        while (auto e = m_backend->waitEvent(50)) {
            if (e->type == EventType::KeyDown)
                got += "D" + std::to_string(e->virtualKey) + "/" + std::to_string(e->ch) + "/"
                    + std::to_string(e->modifiers) + " ";
            else if (e->type == EventType::KeyUp)
                got += "U" + std::to_string(e->virtualKey) + " ";
            else if (e->type == EventType::Char)
                got += "C" + std::to_string(e->ch) + " ";
        }
        SDL_SetModState(KMOD_NONE);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(SdlBackendTest, MouseInScreenPixels)
{
    Event move = next(mouseEvent(SDL_MOUSEMOTION, 21, 11));
    EXPECT_EQ(move.type, EventType::MouseMove);
    EXPECT_EQ(move.x, 10);
    EXPECT_EQ(move.y, 5);
    // Within the same screen pixel nothing new comes.
    SDL_Event same = mouseEvent(SDL_MOUSEMOTION, 20, 10);
    SDL_PushEvent(&same);
    EXPECT_FALSE(m_backend->waitEvent(50).has_value());

    Event down = next(mouseEvent(SDL_MOUSEBUTTONDOWN, 40, 30, SDL_BUTTON_RIGHT));
    EXPECT_EQ(down.type, EventType::MouseMove);
    auto press = m_backend->waitEvent(0);
    ASSERT_TRUE(press.has_value());
    EXPECT_EQ(press->type, EventType::MouseDown);
    EXPECT_EQ(press->button, MouseButton::Right);
    EXPECT_EQ(press->x, 20);
    EXPECT_EQ(press->y, 15);

    // Outside the window (the mouse is captured) the point stays on the screen.
    Event far = next(mouseEvent(SDL_MOUSEMOTION, -30, 5000));
    EXPECT_EQ(far.x, 0);
    EXPECT_EQ(far.y, kHeight - 1);
}

TEST_F(SdlBackendTest, ClosingTheWindowIsACloseRequest)
{
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    EXPECT_EQ(next(quit).type, EventType::CloseRequest);
    SDL_Event close {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(m_window);
    EXPECT_EQ(next(close).type, EventType::CloseRequest);
}

TEST_F(SdlBackendTest, ClipboardSpeaksLatin1WithCrLf)
{
    m_backend->setClipboardText("caf\xE9\r\nnext");
    char* host = SDL_GetClipboardText();
    ASSERT_NE(host, nullptr);
    std::string hostText = host;
    SDL_free(host);
    if (hostText.empty())
        GTEST_SKIP() << "this video driver keeps no clipboard";
    EXPECT_EQ(hostText, "caf\xC3\xA9\nnext");
    EXPECT_EQ(m_backend->clipboardText(), "caf\xE9\r\nnext");
}

TEST_F(SdlBackendTest, TheTitleIsShownInUtf8)
{
    m_backend->setTitle("Caf\xE9 - WELCOME.TMF");
    EXPECT_STREQ(SDL_GetWindowTitle(m_window), "Caf\xC3\xA9 - WELCOME.TMF");
}

Cursor imageCursor(uint32_t id, const std::vector<uint32_t>& pixels,
                   const std::vector<uint8_t>& mask)
{
    Cursor cursor;
    cursor.shape = CursorShape::Image;
    cursor.id = id;
    cursor.image = CursorImage {2, 2, 1, 1, pixels, mask};
    return cursor;
}

TEST_F(SdlBackendTest, ACursorImageIsMadeOncePerHandleAndHidingHidesThePointer)
{
    std::vector<uint32_t> pixels {0xFFFFFF, 0, 0, 0};
    std::vector<uint8_t> mask {0, 0, 1, 1};
    OwnedSurface probe = cursorSurface(CursorImage {2, 2, 1, 1, pixels, mask}, 1);
    SDL_Cursor* supported = SDL_CreateColorCursor(probe.get(), 0, 0);
    ASSERT_NE(supported, nullptr) << "cursor images need a real display: " << SDL_GetError();
    SDL_FreeCursor(supported);
    SDL_Cursor* before = SDL_GetCursor();
    m_backend->setCursor(imageCursor(7, pixels, mask));
    SDL_Cursor* seven = SDL_GetCursor();
    EXPECT_NE(seven, before);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    m_backend->setCursor(imageCursor(8, pixels, mask));
    SDL_Cursor* eight = SDL_GetCursor();
    EXPECT_NE(eight, seven);
    m_backend->setCursor(imageCursor(7, pixels, mask));
    EXPECT_EQ(SDL_GetCursor(), seven) << "made again instead of taken from the cache";

    Cursor hidden;
    hidden.shape = CursorShape::Hidden;
    m_backend->setCursor(hidden);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    Cursor arrow;
    arrow.shape = CursorShape::Arrow;
    m_backend->setCursor(arrow);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_NE(SDL_GetCursor(), seven);
}

// The host image of a cursor, no video needed.
TEST(CursorSurface, ColourWhereMaskedInClearOrBlackWhereMaskedOutAtTheScale)
{
    // Opaque white, opaque red, clear (screen kept), inverting.
    std::vector<uint32_t> pixels {0xFFFFFF, 0xFF0000, 0x000000, 0xFFFFFF};
    std::vector<uint8_t> mask {0, 0, 1, 1};
    CursorImage image {2, 2, 0, 0, pixels, mask};
    OwnedSurface surface = cursorSurface(image, 2);
    ASSERT_TRUE(surface);
    ASSERT_EQ(surface->w, 4);
    ASSERT_EQ(surface->h, 4);
    ASSERT_EQ(surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    auto pixel = [&](int x, int y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<uint32_t*>(row)[x];
    };
    struct Probe {
        int x, y;
        uint32_t argb;
    };
    // clang-format off
    const Probe probes[] = {
        {0, 0, 0xFFFFFFFF}, {1, 1, 0xFFFFFFFF}, {2, 0, 0xFFFF0000}, {3, 1, 0xFFFF0000},
        {0, 2, 0x00000000}, {1, 3, 0x00000000}, {2, 2, 0xFF000000}, {3, 3, 0xFF000000},
    };
    // clang-format on
    for (const Probe& p : probes)
        EXPECT_EQ(pixel(p.x, p.y), p.argb) << "at " << p.x << "," << p.y;
}

// SurfaceTarget on plain surfaces, no video needed.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Frame testFrame()
{
    Frame frame(4, 2);
    std::vector<uint32_t> pixels {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
                                  0x000000, 0x808080, 0xFF00FF, 0x00FFFF};
    ScreenRect all {0, 0, 4, 2};
    frame.update(PixelView {pixels.data(), 4, 2, 4}, std::span(&all, 1));
    return frame;
}

TEST(SurfaceTarget, CentresTheLargestScaleThatFitsAndMapsPointsBack)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 15, 9, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(surface);
    SurfaceTarget target(surface.get(), 4, 2, 0);
    EXPECT_EQ(target.scale(), 3);
    Frame frame = testFrame();
    SDL_Rect shown = target.draw(frame.view(), ScreenRect {0, 0, 4, 2});
    EXPECT_EQ(shown.x, 1);
    EXPECT_EQ(shown.y, 1);
    EXPECT_EQ(shown.w, 12);
    EXPECT_EQ(shown.h, 6);
    auto pixel = [&](int x, int y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<uint32_t*>(row)[x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(1, 1), 0xFF0000u);
    EXPECT_EQ(pixel(3, 3), 0xFF0000u);
    EXPECT_EQ(pixel(4, 1), 0x00FF00u);
    EXPECT_EQ(pixel(12, 6), 0x00FFFFu);
    EXPECT_EQ(target.toScreen(1, 1).x, 0);
    EXPECT_EQ(target.toScreen(4, 4).x, 1);
    EXPECT_EQ(target.toScreen(4, 4).y, 1);
    EXPECT_EQ(target.toScreen(0, 0).x, 0);
    EXPECT_EQ(target.toScreen(14, 8).x, 3);
}

TEST(SurfaceTarget, ClearingTheMarginsLeavesTheFrameAlone)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 15, 10, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(surface);
    SDL_FillRect(surface.get(), nullptr, 0xFFFFFF);
    // A 4 x 2 screen at scale 3 covers x 1..12 and y 2..7.
    SurfaceTarget(surface.get(), 4, 2, 0).clearMargins();
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            uint32_t got = reinterpret_cast<uint32_t*>(row)[x] & 0xFFFFFF;
            bool frame = x >= 1 && x <= 12 && y >= 2 && y <= 7;
            ASSERT_EQ(got, frame ? 0xFFFFFFu : 0u) << "at " << x << "," << y;
        }
    }
}

TEST(SurfaceTarget, ClearingRowsMakesOnlyThoseBlackInEachFormat)
{
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                              SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24};
    constexpr Uint8 kUntouched = 0x5A;
    for (Uint32 format : formats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 5, 4, 32, format));
        ASSERT_TRUE(surface);
        auto* pixels = static_cast<Uint8*>(surface->pixels);
        std::memset(pixels, kUntouched, static_cast<size_t>(surface->h) * surface->pitch);
        SurfaceTarget(surface.get(), 5, 4, 1).clearRows(1, 3);
        int bytes = surface->format->BytesPerPixel;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                const Uint8* at = pixels + y * surface->pitch + x * bytes;
                Uint32 got = 0;
                std::memcpy(&got, at, static_cast<size_t>(bytes));
                Uint8 r = 1, g = 1, b = 1, a = 0;
                SDL_GetRGBA(got, surface->format, &r, &g, &b, &a);
                bool black = r == 0 && g == 0 && b == 0 && a == 255;
                bool untouched = std::all_of(at, at + bytes,
                                             [](Uint8 v) { return v == kUntouched; });
                bool cleared = y >= 1 && y < 3;
                ASSERT_TRUE(cleared ? black : untouched)
                    << "at " << x << "," << y << ": " << std::hex << got;
            }
        }
    }
}

TEST(SurfaceTarget, AskedScaleIsKeptWhenItFits)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(surface);
    EXPECT_EQ(SurfaceTarget(surface.get(), 4, 2, 2).scale(), 2);
    EXPECT_EQ(SurfaceTarget(surface.get(), 4, 2, 50).scale(), 10);
}

// Areas large enough to be drawn in bands on several threads, at scales
// and heights where the bands split unevenly: every window pixel shows its
// screen pixel, and the rows around the area are left alone.
TEST(SurfaceTarget, LargeAreasDrawnInBandsShowEveryPixel)
{
    struct Case {
        int width, height, scale;
    };
    for (const Case c : {Case {1400, 1501, 3}, Case {1100, 1003, 4}}) {
        const int top = 5, rows = c.height - 9; // the area: rows 5 .. height - 4 of the screen
        std::vector<uint32_t> screen(static_cast<size_t>(c.width) * c.height);
        for (size_t i = 0; i < screen.size(); ++i)
            screen[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
        PixelView view {screen.data(), c.width, c.height, c.width};
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, c.width * c.scale, c.height * c.scale,
                                                          32, SDL_PIXELFORMAT_RGB888));
        ASSERT_TRUE(surface);
        SurfaceTarget target(surface.get(), c.width, c.height, c.scale);
        target.draw(view, ScreenRect {0, top, c.width, rows});
        long wrong = 0;
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
            int sy = y / c.scale;
            bool inside = sy >= top && sy < top + rows;
            for (int x = 0; x < surface->w; ++x) {
                uint32_t expected = inside ? screen[static_cast<size_t>(sy) * c.width + x / c.scale]
                                           : 0;
                wrong += (row[x] & 0xFFFFFF) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << c.width << " x " << c.height << " at scale " << c.scale;
    }
}

TEST(SurfaceTarget, OtherFormatsAreConverted)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 16, SDL_PIXELFORMAT_RGB565));
    ASSERT_TRUE(surface);
    SurfaceTarget target(surface.get(), 4, 2, 2);
    Frame frame = testFrame();
    target.draw(frame.view(), ScreenRect {1, 0, 2, 2});
    auto pixel = [&](int x, int y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<Uint16*>(row)[x];
    };
    EXPECT_EQ(pixel(2, 0), 0x07E0); // green
    EXPECT_EQ(pixel(3, 1), 0x07E0);
    EXPECT_EQ(pixel(4, 0), 0x001F); // blue
    EXPECT_EQ(pixel(2, 2), 0x8410); // grey 0x808080
    EXPECT_EQ(pixel(0, 0), 0x0000); // left alone
    EXPECT_EQ(pixel(6, 0), 0x0000);
}

} // namespace
} // namespace win16::backend
