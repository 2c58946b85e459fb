// Registration of the non-client hooks that the menus and scroll bars
// provide.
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

} // namespace win16::user
