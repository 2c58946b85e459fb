// Text on the clipboard, shared with the host's desktop through the backend.
#pragma once

#include "win16/types.h"

#include <optional>
#include <string>

namespace win16::controls {

// Puts Latin-1 text with CR LF line breaks on the clipboard.
void putClipboardText(HWND owner, const std::string& text);
// The clipboard's text, or nothing when it holds none.
std::optional<std::string> takeClipboardText(HWND owner);

} // namespace win16::controls
