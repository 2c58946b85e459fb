// The host window's title: the caption of the program's window that the
// user works in, so the desktop's task list names the document. That is
// the active window's top owner (a dialog's owner, not the dialog), as the
// platform's task list showed only unowned windows. It is sent when it
// changes; with nothing active, or a window without a caption text, the
// last one stays.
#include "win16/user/user_state.h"

#include "win16/backend/backend.h"

namespace win16::user {

namespace {

const Window* topOwnerOf(HWND hwnd)
{
    const Window* w = windowRecord(hwnd);
    // Owners cannot form a loop, but a bound keeps a corrupt record harmless.
    for (int depth = 0; w && w->owner && depth < 64; ++depth) {
        const Window* owner = windowRecord(w->owner);
        if (!owner)
            break;
        w = owner;
    }
    return w;
}

} // namespace

void updateHostTitle()
{
    auto& s = state();
    const Window* w = s.active ? topOwnerOf(s.active) : nullptr;
    if (!w || w->text.empty() || w->text == s.hostTitle || !backend::installed())
        return;
    s.hostTitle = w->text;
    backend::current().setTitle(s.hostTitle);
}

} // namespace win16::user
