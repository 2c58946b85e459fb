// Number conversions behind GetDlgItemInt and SetDlgItemInt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win16::dialog {

enum class Signedness { Unsigned, Signed };

// The value of a control's text: leading and trailing blanks are skipped,
// a minus sign is allowed only when signed, and the value must fit a 16-bit
// integer of that kind. Nothing for empty, non-numeric or out-of-range text.
std::optional<int> parseDlgInt(std::string_view text, Signedness sign);

// The text SetDlgItemInt writes for a 16-bit value.
std::string formatDlgInt(unsigned short value, Signedness sign);

} // namespace win16::dialog
