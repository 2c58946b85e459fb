// The KERNEL module's one state record, kept in the layer's context slot.
#pragma once

#include "low_arena.h"
#include "replace.h"
#include "win16/types.h"

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace win16::kernel {

class InstanceChannel;

constexpr int kDriveCount = 26;
constexpr int kFirstFileHandle = 5; // 0 to 4 are DOS's standard handles

struct HeldFile {
    int fd = -1;
    int access = 0; // OF_READ, OF_WRITE or OF_READWRITE
    int share = 0;  // OF_SHARE_* bits
    dev_t device = 0;
    ino_t inode = 0;
};

// A LocalAlloc or GlobalAlloc block; an empty one (0 bytes) has no memory.
struct MemoryBlock {
    ArenaBlock memory;
    std::size_t size = 0;
    int locks = 0;
};

// A string atom's name and how many adds it has left to delete.
struct AtomEntry {
    std::string name;
    int count = 0;
};

struct KernelState {
    KernelState();
    ~KernelState();
    KernelState(const KernelState&) = delete;
    KernelState& operator=(const KernelState&) = delete;

    // Host folder of each drive (empty: no such drive).
    std::array<std::string, kDriveCount> drives;
    // Current directory of each drive, in DOS form without the drive ("\", "\A\B").
    std::array<std::string, kDriveCount> directories;
    int currentDrive = 2; // 0 = A:

    std::map<int, HeldFile> files;
    // Declared before the blocks, so it goes after them.
    std::unique_ptr<LowArena> arena;
    // Local and global blocks share one table of handles.
    std::map<WORD, MemoryBlock> blocks;
    WORD lastBlock = 0;
    std::map<int, Replacement> replacements; // handles of beginReplace, by HFILE
    bool syncWrites = true;

    std::string moduleHostPath;               // empty: the running executable
    std::string windowsHostFolder;            // empty: beside the executable
    bool settingsPerUser = false;             // an installed program's: never beside the module
    std::vector<pid_t> children;              // started by WinExec, reaped when seen ended
    std::unique_ptr<InstanceChannel> channel; // made on first use
    std::map<ATOM, AtomEntry> atoms;          // the global atom table's string atoms
};

KernelState& kernelState();

} // namespace win16::kernel
