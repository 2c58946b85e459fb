// The plain file calls: _lopen, _lcreat, _lread, _lwrite, _llseek, _lclose.
//
// HFILE handles are small numbers from 5 up, as DOS hands them out, each
// mapped to a host descriptor. Share modes are honoured between the opens
// of this process.
//
// Known gaps: share modes do not reach other processes; _lcreat's hidden
// and system attributes are ignored.
#include "paths.h"
#include "win16/kernel.h"
#include "win16/layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace win16::kernel {

namespace {

constexpr int kAccessMask = 0x0003;
constexpr int kShareMask = 0x0070;
constexpr UINT kCountError = static_cast<UINT>(-1);
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

bool wantsWrite(int access)
{
    return access == OF_WRITE || access == OF_READWRITE;
}

bool wantsRead(int access)
{
    return access == OF_READ || access == OF_READWRITE;
}

// Whether an open with `share` refuses another open with `access`.
bool shareDenies(int share, int access)
{
    switch (share) {
    case OF_SHARE_EXCLUSIVE:
        return true;
    case OF_SHARE_DENY_WRITE:
        return wantsWrite(access);
    case OF_SHARE_DENY_READ:
        return wantsRead(access);
    default:
        return false;
    }
}

bool shareConflicts(const KernelState& state, const HeldFile& wanted)
{
    for (const auto& [handle, open] : state.files) {
        if (open.device != wanted.device || open.inode != wanted.inode)
            continue;
        if (shareDenies(open.share, wanted.access) || shareDenies(wanted.share, open.access))
            return true;
    }
    return false;
}

int hostFlags(int access)
{
    switch (access) {
    case OF_WRITE:
        return O_WRONLY;
    case OF_READWRITE:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

int freeHandle(const KernelState& state)
{
    int handle = kFirstFileHandle;
    while (state.files.contains(handle))
        ++handle;
    return handle;
}

// Files are opened without waiting (a FIFO would wait for a writer) and
// then read and written as usual; `openFlags` are those `fd` was opened
// with, so they need not be asked for.
bool blocksAgain(int fd, int openFlags)
{
    return ::fcntl(fd, F_SETFL, openFlags & ~O_NONBLOCK) == 0;
}

// Takes over `fd` as a new DOS handle, or closes it when sharing refuses.
HFILE adoptDescriptor(int fd, int openFlags, int access, int share)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !blocksAgain(fd, openFlags)) {
        ::close(fd);
        return HFILE_ERROR;
    }
    auto& state = kernelState();
    HeldFile open {fd, access, share, info.st_dev, info.st_ino};
    if (shareConflicts(state, open)) {
        ::close(fd);
        return HFILE_ERROR;
    }
    int handle = freeHandle(state);
    state.files[handle] = open;
    return handle;
}

// Checked before _lcreat empties a file that another handle holds.
bool createWouldConflict(const std::string& hostPath)
{
    struct stat info {};
    if (::stat(hostPath.c_str(), &info) != 0)
        return false;
    HeldFile wanted {-1, OF_READWRITE, OF_SHARE_COMPAT, info.st_dev, info.st_ino};
    return shareConflicts(kernelState(), wanted);
}

const HeldFile* findFile(HFILE file)
{
    auto& files = kernelState().files;
    auto found = files.find(file);
    return found == files.end() ? nullptr : &found->second;
}

// Reads until `count` bytes or the end of the file; -1 on an error.
long readUpTo(HFILE file, void* buffer, size_t count)
{
    const HeldFile* open = findFile(file);
    if (!open || !buffer || !wantsRead(open->access))
        return -1;
    auto* bytes = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < count) {
        ssize_t got = ::read(open->fd, bytes + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<long>(done);
}

// The host descriptor of an existing file, or -1. A read tries the name as
// spelled first, which nearly always is the host's, and looks for it
// without regard to case only when that fails; a write must also see that
// the file is not read-only.
int openExistingFile(LPCSTR path, int access, int flags)
{
    if (!wantsWrite(access)) {
        auto exact = exactHostPath(path);
        int fd = exact ? ::open(exact->c_str(), flags) : -1;
        if (fd >= 0)
            return fd;
    }
    auto found = resolveDosPath(path);
    if (!found || !found->exists)
        return -1;
    if (wantsWrite(access) && isReadOnlyHostFile(found->host))
        return -1;
    return ::open(found->host.c_str(), flags);
}

} // namespace

std::optional<HostFileStart> readRegularHostFile(const std::string& hostPath, size_t limit)
{
    int fd = ::open(hostPath.c_str(), O_RDONLY | kOpenFlags);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    HFILE file = adoptDescriptor(fd, O_RDONLY | kOpenFlags, OF_READ, OF_SHARE_COMPAT);
    if (file == HFILE_ERROR)
        return std::nullopt;
    // One byte more than expected tells a file that grew or passes the limit.
    size_t room = std::min(static_cast<size_t>(info.st_size), limit) + 1;
    HostFileStart start;
    start.bytes.resize(room);
    long got = readUpTo(file, start.bytes.data(), room);
    _lclose(file);
    if (got < 0)
        return std::nullopt;
    start.whole = static_cast<size_t>(got) < room;
    start.bytes.resize(std::min(static_cast<size_t>(got), limit));
    return start;
}

HFILE adoptHostFile(int fd, int access)
{
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) {
        ::close(fd);
        return HFILE_ERROR;
    }
    return adoptDescriptor(fd, flags, access, OF_SHARE_COMPAT);
}

} // namespace win16::kernel

void win16::useUsualFileMask()
{
    ::umask(022);
}

using namespace win16::kernel;

HFILE WINAPI _lopen(LPCSTR path, int mode)
{
    int access = mode & kAccessMask;
    if (!path || access > OF_READWRITE)
        return HFILE_ERROR;
    int flags = hostFlags(access) | kOpenFlags;
    int fd = openExistingFile(path, access, flags);
    if (fd < 0)
        return HFILE_ERROR;
    return adoptDescriptor(fd, flags, access, mode & kShareMask);
}

// Creates the file, or empties an existing one, open for reading and writing.
HFILE WINAPI _lcreat(LPCSTR path, int attribute)
{
    if (!path)
        return HFILE_ERROR;
    auto found = resolveDosPath(path);
    if (!found || found->dos.parts.empty() || isReadOnlyHostFile(found->host)
        || createWouldConflict(found->host))
        return HFILE_ERROR;
    mode_t permissions = (attribute & 0x0001) ? 0444 : 0666;
    int flags = O_RDWR | O_CREAT | O_TRUNC | kOpenFlags;
    int fd = ::open(found->host.c_str(), flags, permissions);
    if (fd < 0)
        return HFILE_ERROR;
    return adoptDescriptor(fd, flags, OF_READWRITE, OF_SHARE_COMPAT);
}

UINT WINAPI _lread(HFILE file, void* buffer, UINT count)
{
    long done = readUpTo(file, buffer, count);
    return done < 0 ? kCountError : static_cast<UINT>(done);
}

LONG WINAPI _hread(HFILE file, void* buffer, LONG count)
{
    if (count < 0)
        return HFILE_ERROR;
    long done = readUpTo(file, buffer, static_cast<size_t>(count));
    return done < 0 ? HFILE_ERROR : static_cast<LONG>(done);
}

// A count of 0 cuts the file at the current position, as DOS does.
UINT WINAPI _lwrite(HFILE file, const void* buffer, UINT count)
{
    const HeldFile* open = findFile(file);
    if (!open || !wantsWrite(open->access))
        return kCountError;
    if (count == 0) {
        off_t here = ::lseek(open->fd, 0, SEEK_CUR);
        return (here < 0 || ::ftruncate(open->fd, here) != 0) ? kCountError : 0;
    }
    if (!buffer)
        return kCountError;
    const auto* bytes = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t put = ::write(open->fd, bytes + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return done == 0 ? kCountError : done;
        done += static_cast<UINT>(put);
    }
    return done;
}

LONG WINAPI _llseek(HFILE file, LONG offset, int origin)
{
    const HeldFile* open = findFile(file);
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (!open || origin < 0 || origin > 2)
        return HFILE_ERROR;
    off_t position = ::lseek(open->fd, offset, whence[origin]);
    if (position < 0 || position > INT32_MAX)
        return HFILE_ERROR;
    return static_cast<LONG>(position);
}

HFILE WINAPI _lclose(HFILE file)
{
    auto& files = kernelState().files;
    auto found = files.find(file);
    if (found == files.end())
        return HFILE_ERROR;
    auto& replacements = kernelState().replacements;
    if (auto pending = replacements.find(file); pending != replacements.end()) {
        abandonHostReplace(pending->second, found->second.fd);
        replacements.erase(pending);
        files.erase(found);
        return 0;
    }
    int result = ::close(found->second.fd);
    files.erase(found);
    return result == 0 ? 0 : HFILE_ERROR;
}
