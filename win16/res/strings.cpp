// Resources: LoadString over the string-table bundles.
//
// A bundle holds strings id & ~15 to id | 15, each a length byte and its
// bytes; an absent string has length 0. Known gaps: none.
#include "win16/res/resources.h"
#include "win16/res.h"

#include <algorithm>
#include <string_view>

namespace {

// The text of string `id`, empty when its bundle or the string is missing.
std::string_view stringInBundle(UINT id)
{
    UINT bundle = (id >> 4) + 1;
    auto bytes = win16::res::resourceBytes(6, MAKEINTRESOURCE(bundle));
    size_t offset = 0;
    for (UINT index = 0; index < (id & 15U); ++index) {
        if (offset >= bytes.size())
            return {};
        offset += 1 + bytes[offset];
    }
    if (offset >= bytes.size())
        return {};
    size_t length = std::min<size_t>(bytes[offset], bytes.size() - offset - 1);
    return {reinterpret_cast<const char*>(bytes.data() + offset + 1), length};
}

} // namespace

int WINAPI LoadString([[maybe_unused]] HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    std::string_view text = stringInBundle(id);
    size_t count = std::min<size_t>(text.size(), static_cast<size_t>(size - 1));
    std::copy_n(text.data(), count, buffer);
    buffer[count] = '\0';
    return static_cast<int>(count);
}
