// The per-user channel between running programs on the layer, behind
// FindWindow of another process's top-level window and bringing it up.
//
// Each process that announces a window class listens on one Unix socket,
// named after its process id, in a folder only this user can open
// ($XDG_RUNTIME_DIR/win16, else /tmp/win16-<uid>, mode 0700, our own).
// A question is one line, "HAS <class>" or "RAISE <class>", answered by one
// line, "YES" or "NO". Sockets left by ended processes are removed when met.
#pragma once

#include <string>
#include <vector>

namespace win16::kernel {

// This process has a top-level window of the class (names compare without
// regard to case). The first call starts listening.
void announceClass(const char* className);
void withdrawClass(const char* className);

// Whether another process announced the class; it must be polling
// (pollRaiseRequests) to answer, and one that stays silent for a second
// counts as not having it.
bool remoteClassExists(const char* className);
// Asks the process that announced the class to bring its window up; true
// when one agreed.
bool raiseRemote(const char* className);

// Answers waiting questions without blocking and returns the classes other
// processes asked to raise since the last call. The message loop calls it.
std::vector<std::string> pollRaiseRequests();
// The listening socket, readable when a question waits (-1 before the
// first announceClass), so a backend can wait on it with its other input.
int instanceChannelDescriptor();

class InstanceChannel {
public:
    InstanceChannel();
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    void announce(const std::string& className);
    void withdraw(const std::string& className);
    bool ask(const char* verb, const std::string& className);
    std::vector<std::string> poll();
    int descriptor() const { return m_listener; }

private:
    bool startListening();
    bool holds(const std::string& className) const;
    void answer(int connection);
    bool askProcess(const std::string& socketPath, const std::string& question, const std::string& className);

    std::string m_folder;
    std::string m_socketPath;
    int m_listener = -1;
    std::vector<std::string> m_classes;
    std::vector<std::string> m_raiseRequests;
};

} // namespace win16::kernel
