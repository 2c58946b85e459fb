// GetDlgItemInt and SetDlgItemInt conversions.
#include "dlg_int.h"

namespace win16::dialog {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<int> parseDlgInt(std::string_view text, Signedness sign)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = sign == Signedness::Signed && !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 65535)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    long low = sign == Signedness::Signed ? -32768 : 0;
    long high = sign == Signedness::Signed ? 32767 : 65535;
    if (value < low || value > high)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string formatDlgInt(unsigned short value, Signedness sign)
{
    if (sign == Signedness::Signed)
        return std::to_string(static_cast<short>(value));
    return std::to_string(value);
}

} // namespace win16::dialog
