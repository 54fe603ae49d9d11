#pragma once
// The one way the program writes a file.
//
// The bytes go to a new temporary file beside the target: a unique name in the same folder, so
// two writers never share one and the rename stays inside one file system. Commit syncs the
// temporary file to disk, renames it over the target and syncs the folder, so the target is at
// every moment either the old file or the whole new one, also when the process is killed or the
// machine stops part way. A file dropped without Commit (a failure, a cancel, the destructor)
// removes its temporary file and leaves the target as it was.
//
//   std::string why;
//   if (!Engine::AtomicFile::WriteWhole(path, text, &why)) Log::Error("{}", why);
//
//   Engine::AtomicFile out;                        // streaming, e.g. a download
//   if (!out.Open(path, &why)) return ...;
//   for (block : blocks) if (!out.Write(block)) break;
//   if (!out.Commit(&why)) return ...;             // reports a failed Write too
//
// Two writers of one target at once each write their own temporary file; the target ends as one
// of the two whole files (the later rename).
//
// Resumable writing (a download that may be cut and picked up again, even by a later run) keeps
// its bytes in a partial file whose name the caller chooses, and writes from a given offset:
//
//   if (!out.OpenPartial(path, path + ".temp", offset, &why)) return ...;
//   out.Write(block) ...; out.Rewind(0) ...;       // Rewind: start again at an earlier byte
//   out.Commit(&why);                              // sync, one rename over the target
//
// Dropped without a commit, the partial file stays with every byte written so far, and the
// target as it was.
//
// A temporary file is named "<target>.tmp.XXXXXX" and locked (flock) by its writer while it is
// open. A process killed part way leaves it behind; RemoveLeftovers, which the program runs over
// its data folder at the start, removes such files once no writer holds them.
//
// The missing folders of the target are created. Nothing here logs: failures are answered with
// false and a readable text for the caller's own report. One AtomicFile belongs to one thread at
// a time; different ones may run on any threads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AtomicFileOptions {
    unsigned mode = 0644;       // permissions of the new file
    bool keepExisting = false;  // Commit never replaces a file already at the target: it answers
                                // false and targetExisted() is true
};

class AtomicFile {
public:
    using Options = AtomicFileOptions;

    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();  // Discard()

    // Starts a new file for `target` (creating its folder); false with `error` set when the
    // temporary file cannot be made. An open file is discarded first.
    bool Open(const std::string& target, std::string* error = nullptr, Options options = {});
    // Starts or continues the partial file `partial` for `target` (creating the folders): the
    // file is cut to `offset` bytes and written on from there. False with `error` set when it
    // cannot be opened or holds fewer than `offset` bytes. keepExisting does not apply.
    bool OpenPartial(const std::string& target, const std::string& partial, std::uint64_t offset,
                     std::string* error = nullptr, Options options = {});
    // Partial files only: cuts the file to `offset` bytes (at most what is written) and writes on
    // from there. False when that fails (Commit then reports it too).
    bool Rewind(std::uint64_t offset);
    // Appends bytes. After the first failure every further write answers false and Commit
    // reports that failure.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Syncs, renames over the target, syncs the folder. False (the target untouched, the
    // temporary file removed) on any failure. The file is closed afterwards either way.
    bool Commit(std::string* error = nullptr);
    // Closes and removes the temporary file; the target stays as it was.
    void Discard();

    bool isOpen() const { return fd_ >= 0; }
    bool isPartial() const { return partial_; }
    // The offset of the next byte: the bytes of the file so far.
    std::uint64_t position() const { return position_; }
    const std::string& target() const { return target_; }
    // After a Commit with keepExisting: a file was already at the target (and was kept).
    bool targetExisted() const { return targetExisted_; }

    // Open, Write and Commit in one call.
    static bool WriteWhole(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                           Options options = {});
    // Moves a whole file to a new name in one step (replacing what is there) and syncs the
    // folder, so the rename itself survives a stop. For a file that was written through this
    // writer under another name (it is on disk already).
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    // Removes, in the folder and every folder below it, the temporary files of writes that were
    // cut off (a killed process): the files named as this writer names them that no writer holds
    // (a file another process is writing is kept). Partial files, named by their callers, stay.
    // Returns the paths removed.
    static std::vector<std::string> RemoveLeftovers(const std::string& folder);

private:
    int fd_ = -1;
    int writeErrno_ = 0;  // the first failed write
    bool targetExisted_ = false;
    bool partial_ = false;      // temp_ is the caller's partial file: kept when dropped
    std::uint64_t position_ = 0;
    Options options_;
    std::string target_;
    std::string temp_;
};

}  // namespace Engine
