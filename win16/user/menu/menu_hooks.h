// Menus: what the USER core calls. installMenuHooks() hands the core the
// menu bar's layout, painting and menu mode (user_internal.h MenuHooks); it
// is safe to call any number of times and again after the context reset.
#pragma once

namespace win16::menu {

void installMenuHooks();

} // namespace win16::menu
