// The standard names a script may use without including windows.h: window,
// dialog and control styles, virtual keys and dialog command ids, with
// their Win16 values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rc {

std::optional<uint32_t> builtinValue(std::string_view name);

} // namespace rc
