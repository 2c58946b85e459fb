// The message box icons, drawn with GDI: a red octagon outlined in black
// with "STOP" in white pixel letters (stop),
// a white speech bubble with a question mark (question), a yellow triangle
// with an exclamation mark (exclamation) and a blue disc with an "i"
// (information). Each fills a 32 x 32 square.
#pragma once

#include "win16.h"

namespace win16::msgbox {

// `icon` is MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION or
// MB_ICONASTERISK; anything else draws nothing.
void drawMessageIcon(HDC dc, int x, int y, UINT icon);

} // namespace win16::msgbox
