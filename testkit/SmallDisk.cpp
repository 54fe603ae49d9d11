/*
 * Mounts a size-limited tmpfs over a fresh temporary folder and takes up or gives back its room
 * with one filler file. A failed mount is recorded for why() and not thrown. Fill belongs only
 * after a successful mount, since the folder otherwise lies on the host's own file system.
 */
#include "testkit/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace testkit {
namespace {
constexpr const char* kFiller = ".filler";
}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) : folder_("norvane-small-disk") {
    if (::geteuid() != 0) {
        why_ = "mounting a small file system needs root";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    // Runs before folder_ is destroyed, so the folder can then be removed; MNT_DETACH lets the
    // unmount succeed while files are still open.
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
}

std::size_t SmallDisk::Fill() {
    const std::string filler = (folder_.path() / kFiller).string();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return 0;
    const std::vector<char> block(4096, 'x');
    std::size_t taken = 0;
    // Each refused write halves the size, from 4096 down to 1 and then 0, which ends the loop.
    for (std::size_t size = block.size(); size > 0;) {
        const ssize_t n = ::write(fd, block.data(), size);
        if (n > 0) {
            taken += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        size /= 2;  // the last pages: smaller writes until none fits
    }
    ::close(fd);
    return taken;
}

void SmallDisk::Free() { ::unlink((folder_.path() / kFiller).c_str()); }

std::size_t SmallDisk::FreeBytes() const {
    struct statvfs s {};
    if (::statvfs(folder_.path().c_str(), &s) != 0) return 0;
    return static_cast<std::size_t>(s.f_bavail) * s.f_frsize;
}

}  // namespace testkit
