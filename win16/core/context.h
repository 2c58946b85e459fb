// The layer's one context object: every module keeps its state in a slot here.
#pragma once

#include <array>
#include <memory>

namespace win16 {

enum class Slot { Kernel, Gdi, Resources, User, Controls, Commdlg, Backend, Menus, Count };

class Context {
public:
    // Inline: every call of the layer starts here. Made before any code
    // runs, so that no call pays for a test that it was made.
    static Context& instance() { return s_context; }

    // The module's state, made on first use.
    template <class State> State& state(Slot slot)
    {
        auto& held = m_slots[static_cast<size_t>(slot)];
        if (!held) [[unlikely]]
            make<State>(held);
        return *static_cast<State*>(held.get());
    }

    // Drops every module's state, the last module first (tests start afresh).
    void reset();

private:
    // Out of line, so that state() inlines into its callers.
    template <class State> [[gnu::noinline]] static void make(std::shared_ptr<void>& held)
    {
        held = std::make_shared<State>();
    }

    std::array<std::shared_ptr<void>, static_cast<size_t>(Slot::Count)> m_slots;
    static Context s_context;
};

inline constinit Context Context::s_context;

} // namespace win16
