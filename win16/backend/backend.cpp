// The seam's registry: the one running backend, kept in the layer's context.
#include "backend.h"

#include "win16/core/context.h"

#include <stdexcept>

namespace win16::backend {
namespace {

struct BackendState {
    std::unique_ptr<Backend> backend;
};

BackendState& state()
{
    return Context::instance().state<BackendState>(Slot::Backend);
}

} // namespace

Backend& current()
{
    auto& held = state().backend;
    if (!held)
        throw std::logic_error("win16: no backend installed");
    return *held;
}

void install(std::unique_ptr<Backend> backend)
{
    state().backend = std::move(backend);
}

bool installed()
{
    return state().backend != nullptr;
}

} // namespace win16::backend
