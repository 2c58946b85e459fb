// Local memory: LocalAlloc, LocalFree, LocalLock, LocalUnlock, LocalSize,
// and the module's data segment (GlobalHandle, GetDataSegment).
//
// Handles are 16-bit numbers naming blocks kept in the kernel state; a
// block never moves, so LocalLock always gives the same pointer.
// Known gaps: no LocalReAlloc, no limit on the heap's total size.
#include "kernel_state.h"
#include "win16/kernel.h"
#include "win16/layer.h"

namespace {

constexpr UINT kDataSegment = win16::kModuleInstance;

win16::kernel::LocalBlock* findBlock(HLOCAL memory)
{
    auto& locals = win16::kernel::kernelState().locals;
    auto found = locals.find(memory);
    return found == locals.end() ? nullptr : &found->second;
}

// Next free handle after the last one given; 0 is never a handle.
HLOCAL nextHandle(win16::kernel::KernelState& state)
{
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        state.lastLocal = static_cast<WORD>(state.lastLocal + 1);
        if (state.lastLocal != 0 && !state.locals.contains(state.lastLocal))
            return state.lastLocal;
    }
    return 0;
}

} // namespace

HLOCAL WINAPI LocalAlloc([[maybe_unused]] UINT flags, UINT bytes)
{
    auto& state = win16::kernel::kernelState();
    HLOCAL handle = nextHandle(state);
    if (handle == 0)
        return 0;
    auto& block = state.locals[handle];
    // Every fresh block is zeroed, which honours LMEM_ZEROINIT and leaves
    // nothing of an earlier block to read without it.
    block.bytes.assign(bytes, std::byte{0});
    return handle;
}

HLOCAL WINAPI LocalFree(HLOCAL memory)
{
    auto& locals = win16::kernel::kernelState().locals;
    return locals.erase(memory) == 1 ? 0 : memory;
}

void* WINAPI LocalLock(HLOCAL memory)
{
    auto* block = findBlock(memory);
    if (!block || block->bytes.empty())
        return nullptr;
    ++block->locks;
    return block->bytes.data();
}

// Nonzero while the block stays locked.
BOOL WINAPI LocalUnlock(HLOCAL memory)
{
    auto* block = findBlock(memory);
    if (!block || block->locks == 0)
        return FALSE;
    --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

UINT WINAPI LocalSize(HLOCAL memory)
{
    auto* block = findBlock(memory);
    return block ? static_cast<UINT>(block->bytes.size()) : 0;
}

HGLOBAL WINAPI GlobalHandle(UINT segment)
{
    return segment == kDataSegment ? win16::kModuleInstance : 0;
}

UINT WINAPI GetDataSegment(void)
{
    return kDataSegment;
}
