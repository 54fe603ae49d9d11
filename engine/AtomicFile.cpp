/*
 * Writes a file under another name and gives it the target's name only once its bytes are synced,
 * so a reader of the target sees the old content or the whole new one. Open starts a fresh
 * temporary file and OpenPartial resumes a named one; Write then appends, and Commit renames or
 * links. The first write error is kept in writeErrno_, blocks further writes and makes Commit
 * fail. Discard drops unfinished work, deleting a temporary file but leaving a partial one.
 * RemoveLeftovers sweeps up temporary files whose writer is gone, told by their lock.
 */
#include "engine/AtomicFile.h"

#include "engine/Files.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

// A bare name such as "save.dat" has no parent, so it yields ".", which SyncFolder can open.
std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Makes a rename or link inside the folder durable. A file system that cannot sync folders
// (EINVAL) has nothing more to do; the rename has happened either way.
void SyncFolder(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// Always returns false, so callers can return it directly. The code is a parameter because a close
// or unlink before the call may change errno.
bool Fail(std::string* error, const std::string& path, int code) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(code);
    return false;
}

constexpr std::string_view kTempMark = ".tmp.";
constexpr std::size_t kTempUnique = 6;  // the characters mkostemp puts in place of XXXXXX

// A name as Open gives its temporary files: "<name>.tmp." and six letters or digits.
bool IsTempName(std::string_view name) {
    // Something must stand before the mark. For "a.json.tmp.Ab12Cd", 17 characters, mark is 17 - 6
    // - 5 = 6, where ".tmp." begins; ".tmp.Ab12Cd" alone, with 11, is refused.
    if (name.size() <= kTempMark.size() + kTempUnique) return false;
    const std::size_t mark = name.size() - kTempUnique - kTempMark.size();
    if (name.substr(mark, kTempMark.size()) != kTempMark) return false;
    for (char c : name.substr(name.size() - kTempUnique))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool MakeFolderOf(const std::string& path, std::string* error) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::string why;
    if (!parent.empty() && !Files::CreateFolders(parent.string(), &why)) {
        if (error) *error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace

// Resumes a partial file at offset, keeping the bytes before it. The members describing an open
// file are set only after every check has passed, so a failure leaves nothing for Discard or
// Commit to act on.
bool AtomicFile::OpenPartial(const std::string& target, const std::string& partial, std::uint64_t offset,
                             std::string* error, Options options) {
    Discard();
    targetExisted_ = false;
    writeErrno_ = 0;
    position_ = 0;
    options_ = options;
    // Makes Commit take its rename branch, which replaces an existing target.
    options_.keepExisting = false;
    target_ = target;
    if (target.empty() || partial.empty()) {
        if (error) *error = "cannot write a file without a path";
        return false;
    }
    if (partial == target) {
        if (error) *error = "cannot write " + target + ": the partial file must have a name of its own";
        return false;
    }
    if (!MakeFolderOf(target, error) || !MakeFolderOf(partial, error)) return false;
    // There is no O_TRUNC, since the bytes already there are what is being resumed. The mode
    // counts only when the file is created here.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, static_cast<mode_t>(options_.mode));
    if (fd < 0) return Fail(error, partial, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int code = S_ISREG(st.st_mode) ? errno : EINVAL;
        ::close(fd);
        return Fail(error, partial, code);
    }
    // ftruncate would fill the gap up to offset with zeros, and they would pass for content.
    if (static_cast<std::uint64_t>(st.st_size) < offset) {
        ::close(fd);
        if (error) *error = "cannot write " + partial + ": it holds " + std::to_string(st.st_size) +
                            " bytes, fewer than the offset " + std::to_string(offset);
        return false;
    }
    // With 1000 bytes and offset 600, the last 400 are cut. The seek is needed because a newly
    // opened descriptor writes from position 0.
    if (::ftruncate(fd, static_cast<off_t>(offset)) != 0 || ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        const int code = errno;
        ::close(fd);
        return Fail(error, partial, code);
    }
    fd_ = fd;
    temp_ = partial;
    partial_ = true;
    position_ = offset;
    return true;
}

// Drops what was written after offset, for partial files only. At position 1000, Rewind(600)
// leaves 600 bytes, while Rewind(1200) fails. A refused offset or failed call is stored in
// writeErrno_, so a later Commit fails too.
bool AtomicFile::Rewind(std::uint64_t offset) {
    if (fd_ < 0 || !partial_ || writeErrno_ != 0) return false;
    if (offset > position_) {
        writeErrno_ = EINVAL;
        return false;
    }
    if (::ftruncate(fd_, static_cast<off_t>(offset)) != 0 ||
        ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) {
        writeErrno_ = errno;
        return false;
    }
    position_ = offset;
    return true;
}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(const std::string& target, std::string* error, Options options) {
    Discard();
    targetExisted_ = false;
    writeErrno_ = 0;
    position_ = 0;
    options_ = options;
    target_ = target;
    if (target.empty()) {
        if (error) *error = "cannot write a file without a path";
        return false;
    }
    if (!MakeFolderOf(target, error)) return false;
    // The temporary file sits beside its target because rename and link work only within one file
    // system.
    std::string name = target + std::string(kTempMark) + std::string(kTempUnique, 'X');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return Fail(error, target, errno);
    // Held until the file is committed or dropped: the sign that a writer is at work on it.
    ::flock(fd, LOCK_EX | LOCK_NB);
    // mkostemp creates the file for its owner only; fchmod sets the requested mode, unaffected by
    // the umask.
    if (::fchmod(fd, static_cast<mode_t>(options.mode)) != 0) {
        const int code = errno;
        ::close(fd);
        ::unlink(name.c_str());
        return Fail(error, target, code);
    }
    fd_ = fd;
    temp_ = std::move(name);
    return true;
}

// Loops because write may take only part of the data. position_ counts the bytes that went out,
// even if a later round fails.
bool AtomicFile::Write(const void* data, std::size_t size) {
    if (fd_ < 0) return false;
    if (writeErrno_ != 0) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            writeErrno_ = errno;
            return false;
        }
        // Treated as an error, since retrying without progress could loop forever.
        if (n == 0) {
            writeErrno_ = EIO;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
        position_ += static_cast<std::uint64_t>(n);
    }
    return true;
}

// Ends the job either way: afterwards the object is closed, and a failed commit cannot be retried
// without opening again.
bool AtomicFile::Commit(std::string* error) {
    if (fd_ < 0) {
        if (error) *error = "cannot write " + (target_.empty() ? std::string("a file") : target_) + ": not open";
        return false;
    }
    int code = writeErrno_;
    // Syncing comes before naming; otherwise a crash could leave the target's name on content that
    // had not reached the disk.
    if (code == 0 && ::fsync(fd_) != 0) code = errno;
    // The file stays open (and locked) until it has its name or is gone, so that no sweep of
    // leftovers takes it for one meanwhile.
    struct CloseAtEnd {
        // A reference to fd_, so the member itself becomes -1 on every return below.
        int& fd;
        ~CloseAtEnd() {
            ::close(fd);
            fd = -1;
        }
    } closeAtEnd{fd_};
    if (code == 0) {
        if (options_.keepExisting) {
            // A link never replaces what is there: a file made meanwhile by someone else stays.
            if (::link(temp_.c_str(), target_.c_str()) != 0) {
                code = errno;
                if (code == EEXIST) targetExisted_ = true;
            }
        } else if (::rename(temp_.c_str(), target_.c_str()) == 0) {
            temp_.clear();  // it is the target now
        } else {
            code = errno;
        }
    }
    // After a link the file has two names, and this removes the temporary one while the target
    // stays. After a failure it removes the only one.
    if (!temp_.empty()) {
        if (!partial_) ::unlink(temp_.c_str());  // a partial file keeps its bytes for a retry
        temp_.clear();
    }
    partial_ = false;
    if (code != 0) {
        if (targetExisted_) {
            if (error) *error = "cannot write " + target_ + ": it exists already";
            return false;
        }
        return Fail(error, target_, code);
    }
    SyncFolder(FolderOf(target_));
    return true;
}

// Does nothing when no file is open, so the destructor and both open methods call it
// unconditionally.
void AtomicFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        if (!partial_) ::unlink(temp_.c_str());
        temp_.clear();
    }
    partial_ = false;
}

bool AtomicFile::WriteWhole(const std::string& path, std::string_view bytes, std::string* error, Options options) {
    AtomicFile file;
    if (!file.Open(path, error, options)) return false;
    // The result can be ignored because Commit reports a failed write from writeErrno_.
    file.Write(bytes);
    return file.Commit(error);
}

std::vector<std::string> AtomicFile::RemoveLeftovers(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> removed;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    // A folder that cannot be opened, or an error while advancing, ends the walk; the paths
    // removed so far are still returned.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
        const std::string path = it->path().string();
        if (!IsTempName(it->path().filename().string())) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // A writer still at work holds the lock; a killed one let it go.
        struct stat held {}, named {};
        // Between open and lock, the writer may have renamed its file or the name may have passed
        // to another. Comparing device and inode confirms that the name still belongs to the
        // locked file before it is unlinked.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino && ::unlink(path.c_str()) == 0)
            removed.push_back(path);
        ::close(fd);
    }
    return removed;
}

bool AtomicFile::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        if (error) *error = "cannot move " + from + " to " + to + ": " + std::strerror(errno);
        return false;
    }
    const std::string toFolder = FolderOf(to);
    SyncFolder(toFolder);
    // A move between folders changes two directories, so both are synced; within one folder a
    // single sync covers it.
    if (const std::string fromFolder = FolderOf(from); fromFolder != toFolder) SyncFolder(fromFolder);
    return true;
}

}  // namespace Engine
