// Accelerators: matching a key message against a table's entries.
#include "win16/user/menu/accel_match.h"

namespace win16::menu {

namespace {

unsigned entryModifiers(BYTE flags)
{
    unsigned modifiers = 0;
    if (flags & res::kAccelShift)
        modifiers |= kModShift;
    if (flags & res::kAccelControl)
        modifiers |= kModControl;
    if (flags & res::kAccelAlt)
        modifiers |= kModAlt;
    return modifiers;
}

bool matchesVirtualKey(const res::Accel& entry, const KeyMessage& key)
{
    if (key.message != WM_KEYDOWN && key.message != WM_SYSKEYDOWN)
        return false;
    return entry.key == key.key && entryModifiers(entry.flags) == key.modifiers;
}

bool matchesCharacter(const res::Accel& entry, const KeyMessage& key)
{
    if (key.message != WM_CHAR && key.message != WM_SYSCHAR)
        return false;
    if (entry.key != key.key)
        return false;
    unsigned wanted = entryModifiers(entry.flags) & (kModShift | kModAlt);
    unsigned held = key.modifiers & (kModShift | kModAlt);
    bool shiftInCharacter = entry.key > ' ' && entry.key != 0x7F;
    if (shiftInCharacter && !(wanted & kModShift))
        held &= ~kModShift;
    return wanted == held;
}

} // namespace

const res::Accel* matchAccelerator(std::span<const res::Accel> table, const KeyMessage& key)
{
    for (const res::Accel& entry : table) {
        bool virtualKey = (entry.flags & res::kAccelVirtKey) != 0;
        if (virtualKey ? matchesVirtualKey(entry, key) : matchesCharacter(entry, key))
            return &entry;
    }
    return nullptr;
}

} // namespace win16::menu
