// The single-instance channel: top-level windows' classes are announced to
// other processes of the user, and their requests to raise one of ours are
// answered from the message loop (backend raise, restore, activate).
#include "win16/user/user_state.h"

#include "win16/backend/backend.h"
#include "win16/kernel/instance_channel.h"

#include <algorithm>

namespace win16::user {

void setInstanceChannel(InstanceChannel channel)
{
    auto& s = state();
    s.channelOn = channel == InstanceChannel::On;
    if (s.channelOn)
        return;
    for (const std::string& name : s.announcedClasses)
        kernel::withdrawClass(name.c_str());
    s.announcedClasses.clear();
}

void announceTopLevel(const std::string& className)
{
    auto& s = state();
    if (!s.channelOn)
        return;
    for (auto& name : s.announcedClasses) {
        if (equalNoCase(name, className))
            return;
    }
    s.announcedClasses.push_back(className);
    kernel::announceClass(className.c_str());
}

bool remoteClassExists(const char* className)
{
    return state().channelOn && kernel::remoteClassExists(className);
}

void withdrawTopLevel(const std::string& className)
{
    for (HWND top : windowRecord(desktopWindow())->children) {
        if (equalNoCase(windowRecord(top)->cls->name, className))
            return;
    }
    auto& announced = state().announcedClasses;
    auto it = std::find_if(announced.begin(), announced.end(),
                           [&](const std::string& name) { return equalNoCase(name, className); });
    if (it == announced.end())
        return;
    announced.erase(it);
    kernel::withdrawClass(className.c_str());
}

void pollRemoteRaises()
{
    if (state().announcedClasses.empty())
        return;
    for (const std::string& className : kernel::pollRaiseRequests()) {
        HWND target = FindWindow(className.c_str(), nullptr);
        if (!target || isProxy(target))
            continue;
        if (backend::installed())
            backend::current().raise();
        if (IsIconic(target))
            ShowWindow(target, SW_RESTORE);
        BringWindowToTop(target);
        SetActiveWindow(target);
    }
}

} // namespace win16::user
