// The edit controls' clipboard: text goes straight to the backend, which
// shares it with the host's desktop (the SDL backend) or keeps it (headless).
#include "win16/user/controls/clipboard.h"

#include "win16/backend/backend.h"

namespace win16::controls {

void putClipboardText(HWND, const std::string& text)
{
    if (backend::installed())
        backend::current().setClipboardText(text);
}

std::optional<std::string> takeClipboardText(HWND)
{
    if (!backend::installed())
        return std::nullopt;
    std::string text = backend::current().clipboardText();
    // The host may hand LF alone; the edit fields keep CR LF.
    std::string crlf;
    crlf.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            crlf += '\r';
        crlf += text[i];
    }
    return crlf;
}

} // namespace win16::controls
