// Writing files without ever leaving them half-written: the atomic write
// used by the INI writer and the temp-file-then-rename helpers of layer.h.
#include "paths.h"
#include "win16/layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace win16::kernel {

namespace {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

// The permissions a new file would get under the process's umask.
mode_t newFileMode()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool syncFile(const std::string& hostPath)
{
    int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool writeHostFileAtomically(const std::string& hostPath, std::string_view bytes)
{
    std::string name = hostPath.substr(hostPath.find_last_of('/') + 1);
    std::string temp = joinHostPath(hostFolderOf(hostPath), "." + name + ".XXXXXX");
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    struct stat old {};
    mode_t mode = ::stat(hostPath.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    bool written = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temp.c_str(), hostPath.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace win16::kernel

namespace win16 {

using kernel::resolveDosPath;

bool tempPathBeside(LPCSTR targetDosPath, LPSTR buffer, int size)
{
    auto target = targetDosPath ? resolveDosPath(targetDosPath) : std::nullopt;
    if (!target || target->dos.parts.empty() || !buffer || size <= 0)
        return false;
    auto& state = kernel::kernelState();
    kernel::DosPath temp = target->dos;
    for (int tries = 0; tries < 100; ++tries) {
        char name[16];
        unsigned tag = (static_cast<unsigned>(::getpid()) * 31u + ++state.tempCounter) & 0xFFFFF;
        std::snprintf(name, sizeof name, "~TW%05X.TMP", tag);
        temp.parts.back() = name;
        std::string text = temp.text();
        if (text.size() > kernel::kMaxDosPath || text.size() + 1 > static_cast<size_t>(size))
            return false;
        if (!kernel::fileExists(text) && !kernel::folderExists(text)) {
            std::memcpy(buffer, text.c_str(), text.size() + 1);
            return true;
        }
    }
    return false;
}

bool replaceFile(LPCSTR tempDosPath, LPCSTR targetDosPath)
{
    if (!tempDosPath || !targetDosPath)
        return false;
    auto temp = resolveDosPath(tempDosPath);
    auto target = resolveDosPath(targetDosPath);
    if (!temp || !temp->exists || !target || target->dos.parts.empty())
        return false;
    if (kernel::isHostFolder(temp->host) || kernel::isHostFolder(target->host)
        || kernel::isReadOnlyHostFile(target->host))
        return false;
    return kernel::syncFile(temp->host) && ::rename(temp->host.c_str(), target->host.c_str()) == 0;
}

bool removeFile(LPCSTR dosPath)
{
    auto path = dosPath ? resolveDosPath(dosPath) : std::nullopt;
    if (!path || !path->exists || kernel::isHostFolder(path->host))
        return false;
    return ::unlink(path->host.c_str()) == 0;
}

} // namespace win16
