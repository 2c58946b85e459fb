// Which buttons a message box of each MB_ type shows, and what Escape does.
#pragma once

#include <span>

namespace win16::msgbox {

struct ButtonSpec {
    int id;           // IDOK, IDCANCEL, ...
    const char* text; // with its mnemonic
};

// The buttons of a type (style & MB_TYPEMASK), left to right; an unknown
// type shows the OK button alone.
std::span<const ButtonSpec> buttonsFor(unsigned type);

// The answer Escape gives: the Cancel button where there is one, OK in a
// box that has only OK, and 0 (Escape does nothing) otherwise.
int escapeAnswer(unsigned type);

// The default button's index for MB_DEFBUTTON1/2/3 (style & MB_DEFMASK),
// kept within the buttons shown.
int defaultIndex(unsigned style, unsigned type);

} // namespace win16::msgbox
