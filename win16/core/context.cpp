#include "context.h"

namespace win16 {

void Context::reset()
{
    for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot)
        slot->reset();
}

} // namespace win16
