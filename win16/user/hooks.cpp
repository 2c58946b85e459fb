// Registration of the hooks that the menus, scroll bars and other modules
// provide: the non-client ones and those run when a window is destroyed.
#include "win16/user/user_state.h"

namespace win16::user {

void setMenuHooks(MenuHooks hooks)
{
    state().menuHooks = std::move(hooks);
}

void setScrollBarHooks(ScrollBarHooks hooks)
{
    state().scrollHooks = std::move(hooks);
}

void setWindowDestroyedHook(const std::string& owner, WindowDestroyedHook hook)
{
    state().destroyedHooks[owner] = std::move(hook);
}

void runWindowDestroyedHooks(HWND hwnd)
{
    // A copy: a hook may register another.
    auto hooks = state().destroyedHooks;
    for (const auto& [owner, hook] : hooks) {
        if (hook && windowRecord(hwnd))
            hook(hwnd);
    }
}

} // namespace win16::user
