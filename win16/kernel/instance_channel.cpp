// The per-user instance channel over Unix sockets.
//
// Each process listens on "<pid>.sock" and, for every class it announces,
// leaves a marker "<pid>.<hash of the class name>.class" beside it, so that a
// question is put only to processes that may hold the class: a process that
// holds other classes only (the help viewer, say) is never waited for.
//
// Known gaps: a process busy in a long operation (not polling) answers
// nothing for that time, so a second launch then starts a second copy.
#include "instance_channel.h"

#include "kernel_state.h"
#include "paths.h"
#include "win16/kernel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace win16::kernel {

namespace {

constexpr int kAnswerWaitMs = 1000;
constexpr int kQuestionWaitMs = 200;
constexpr size_t kLongestLine = 300;

// A folder that exists, is no link, belongs to us and lets nobody else in.
bool isPrivateFolder(const std::string& folder)
{
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 077) == 0;
}

std::string privateFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = (runtime && runtime[0] == '/') ? std::string(runtime) + "/win16"
                                                         : "/tmp/win16-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    return isPrivateFolder(folder) ? folder : std::string();
}

bool fillAddress(sockaddr_un& address, const std::string& path)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Reads one line, waiting at most `waitMs` for each piece.
std::string readLine(int fd, int waitMs)
{
    std::string line;
    char c = 0;
    while (line.size() < kLongestLine) {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, waitMs) <= 0)
            break;
        ssize_t got = ::read(fd, &c, 1);
        if (got <= 0 || c == '\n')
            break;
        line += c;
    }
    return line;
}

bool sendLine(int fd, const std::string& line)
{
    std::string text = line + "\n";
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// The pid of a "<pid>.sock" name (0 for any other name).
long socketPid(const std::string& name)
{
    char* end = nullptr;
    long pid = std::strtol(name.c_str(), &end, 10);
    return std::string_view(end) == ".sock" ? pid : 0;
}

bool processEnded(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// "<pid>.sock" of another process that is still alive; a socket of an ended
// one is removed.
bool isPeerSocket(const std::string& folder, const std::string& name)
{
    long pid = socketPid(name);
    if (pid <= 0 || pid == ::getpid())
        return false;
    if (processEnded(pid)) {
        ::unlink((folder + "/" + name).c_str());
        return false;
    }
    return true;
}

// Names compare without regard to case, so the hash does too (FNV-1a).
std::string classKey(const std::string& className)
{
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : className) {
        hash ^= static_cast<unsigned char>(std::tolower(c));
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string markerPath(const std::string& folder, long pid, const std::string& className)
{
    return folder + "/" + std::to_string(pid) + "." + classKey(className) + ".class";
}

// A marker of a process that ended goes, as its socket does.
void removeIfStaleMarker(const std::string& folder, const std::string& name)
{
    if (!name.ends_with(".class"))
        return;
    long pid = std::strtol(name.c_str(), nullptr, 10);
    if (pid > 0 && processEnded(pid))
        ::unlink((folder + "/" + name).c_str());
}

bool validClassName(const char* className)
{
    return className && *className && std::strlen(className) < kLongestLine - 10
        && !std::strchr(className, '\n');
}

InstanceChannel& channel()
{
    auto& state = kernelState();
    if (!state.channel)
        state.channel = std::make_unique<InstanceChannel>();
    return *state.channel;
}

} // namespace

InstanceChannel::InstanceChannel()
    : m_folder(privateFolder())
{
}

InstanceChannel::~InstanceChannel()
{
    if (m_listener < 0)
        return;
    ::close(m_listener);
    // A forked child holds a copy of this object: only the owner removes the socket.
    if (m_socketPath != m_folder + "/" + std::to_string(::getpid()) + ".sock")
        return;
    ::unlink(m_socketPath.c_str());
    for (const auto& name : m_classes)
        ::unlink(markerPath(m_folder, ::getpid(), name).c_str());
}

bool InstanceChannel::startListening()
{
    if (m_listener >= 0 || m_folder.empty())
        return m_listener >= 0;
    std::string path = m_folder + "/" + std::to_string(::getpid()) + ".sock";
    sockaddr_un address;
    if (!fillAddress(address, path))
        return false;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_socketPath = path;
    return true;
}

bool InstanceChannel::holds(const std::string& className) const
{
    return std::any_of(m_classes.begin(), m_classes.end(),
        [&](const std::string& name) { return lstrcmpi(name.c_str(), className.c_str()) == 0; });
}

void InstanceChannel::announce(const std::string& className)
{
    if (!holds(className))
        m_classes.push_back(className);
    if (!startListening())
        return;
    int marker = ::open(markerPath(m_folder, ::getpid(), className).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (marker >= 0)
        ::close(marker);
}

void InstanceChannel::withdraw(const std::string& className)
{
    if (!holds(className))
        return;
    std::erase_if(m_classes, [&](const std::string& name) { return lstrcmpi(name.c_str(), className.c_str()) == 0; });
    if (m_listener >= 0)
        ::unlink(markerPath(m_folder, ::getpid(), className).c_str());
}

void InstanceChannel::answer(int connection)
{
    std::string question = readLine(connection, kQuestionWaitMs);
    size_t space = question.find(' ');
    std::string verb = question.substr(0, space);
    std::string className = space == std::string::npos ? std::string() : question.substr(space + 1);
    bool yes = (verb == "HAS" || verb == "RAISE") && holds(className);
    if (yes && verb == "RAISE")
        m_raiseRequests.push_back(className);
    sendLine(connection, yes ? "YES" : "NO");
}

std::vector<std::string> InstanceChannel::poll()
{
    for (int tries = 0; m_listener >= 0 && tries < 64; ++tries) {
        int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            break;
        answer(connection);
        ::close(connection);
    }
    return std::exchange(m_raiseRequests, {});
}

bool InstanceChannel::askProcess(const std::string& socketPath, const std::string& question,
                                 const std::string& className)
{
    sockaddr_un address;
    if (!fillAddress(address, socketPath))
        return false;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (!connected && errno == ECONNREFUSED) {
        // Nobody listens: left by a process that ended, with its marker.
        ::unlink(socketPath.c_str());
        ::unlink(markerPath(m_folder, socketPid(socketPath.substr(m_folder.size() + 1)), className).c_str());
    }
    bool yes = connected && sendLine(fd, question) && readLine(fd, kAnswerWaitMs) == "YES";
    ::close(fd);
    return yes;
}

bool InstanceChannel::ask(const char* verb, const std::string& className)
{
    if (m_folder.empty())
        return false;
    std::vector<std::string> peers;
    for (const auto& name : hostFolderNames(m_folder)) {
        removeIfStaleMarker(m_folder, name);
        if (!isPeerSocket(m_folder, name))
            continue;
        if (::access(markerPath(m_folder, socketPid(name), className).c_str(), F_OK) == 0)
            peers.push_back(m_folder + "/" + name);
    }
    std::string question = std::string(verb) + " " + className;
    return std::any_of(peers.begin(), peers.end(),
        [&](const std::string& peer) { return askProcess(peer, question, className); });
}

void announceClass(const char* className)
{
    if (validClassName(className))
        channel().announce(className);
}

void withdrawClass(const char* className)
{
    if (className)
        channel().withdraw(className);
}

bool remoteClassExists(const char* className)
{
    return validClassName(className) && channel().ask("HAS", className);
}

bool raiseRemote(const char* className)
{
    return validClassName(className) && channel().ask("RAISE", className);
}

std::vector<std::string> pollRaiseRequests()
{
    auto& state = kernelState();
    return state.channel ? state.channel->poll() : std::vector<std::string>();
}

int instanceChannelDescriptor()
{
    auto& state = kernelState();
    return state.channel ? state.channel->descriptor() : -1;
}

} // namespace win16::kernel
