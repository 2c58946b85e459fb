// Virtual keys at the seam: the Win16 VK_ values the backends produce, the
// character a key makes (the rule of Event::ch), a US keyboard's characters
// for the headless backend's typing, and key names such as "ctrl+s".
#pragma once

#include <optional>
#include <string_view>

namespace win16::backend {

// Win16 virtual-key codes (the values of the VK_ constants). Letters and
// digits are their upper-case ASCII codes.
namespace vk {
constexpr int Back = 0x08, Tab = 0x09, Clear = 0x0C, Return = 0x0D;
constexpr int Shift = 0x10, Control = 0x11, Menu = 0x12, Pause = 0x13, Capital = 0x14;
constexpr int Escape = 0x1B, Space = 0x20;
constexpr int Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr int Snapshot = 0x2C, Insert = 0x2D, Delete = 0x2E;
constexpr int Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B, Subtract = 0x6D;
constexpr int Decimal = 0x6E, Divide = 0x6F;
constexpr int F1 = 0x70, F12 = 0x7B;
constexpr int NumLock = 0x90, Scroll = 0x91;
// Punctuation keys of a US keyboard: ; = , - . / ` [ \ ] '
constexpr int Oem1 = 0xBA, OemPlus = 0xBB, OemComma = 0xBC, OemMinus = 0xBD;
constexpr int OemPeriod = 0xBE, Oem2 = 0xBF, Oem3 = 0xC0;
constexpr int Oem4 = 0xDB, Oem5 = 0xDC, Oem6 = 0xDD, Oem7 = 0xDE;
} // namespace vk

// The `ch` of a KeyDown of `virtualKey` with `modifiers` held (see Event).
unsigned char keyDownChar(int virtualKey, unsigned modifiers);

// The Modifier bit a modifier key holds (VK_SHIFT: ModShift, ...); 0 for
// other keys. A modifier key's own KeyDown carries its bit, its KeyUp not.
unsigned modifierOfKey(int virtualKey);

// The character a US keyboard types for the key with Shift held or not (the
// other modifiers are not looked at); 0 when the key types none (only
// printable characters, 0x20 to 0x7E).
unsigned char typedChar(int virtualKey, unsigned modifiers);

// A key and the modifiers held with it.
struct KeyChord {
    int virtualKey = 0;
    unsigned modifiers = 0;
    bool operator==(const KeyChord&) const = default;
};

// The key that types `ch` on a US keyboard (Shift in the modifiers when
// needed); none for characters without a key.
std::optional<KeyChord> keyForChar(unsigned char ch);

// "ctrl+shift+s", "alt+f4", "enter", "f10", "a", ...: modifier names
// (ctrl, shift, alt) joined by '+' before one key name. Case is ignored.
// None for an unknown name.
std::optional<KeyChord> parseKeyChord(std::string_view name);

} // namespace win16::backend
