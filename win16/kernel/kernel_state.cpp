// KERNEL state: the default drive map and the clean-up at the end of a run.
#include "kernel_state.h"

#include "instance_channel.h"
#include "paths.h"
#include "win16/core/context.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace win16::kernel {

KernelState::KernelState()
{
    resetDriveTable(*this);
}

KernelState::~KernelState()
{
    for (const auto& [handle, file] : files)
        ::close(file.fd);
    // Programs WinExec started run on; only their exit status is collected.
    for (pid_t child : children)
        ::waitpid(child, nullptr, WNOHANG);
}

KernelState& kernelState()
{
    return Context::instance().state<KernelState>(Slot::Kernel);
}

} // namespace win16::kernel
