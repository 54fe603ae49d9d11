/*
 * Unpacks a zip archive into a folder with libzip, in two passes over the entries. The first pass
 * turns each stored name into a relative path through SafeEntryPath and sums the sizes; the second
 * creates folders and streams each file through Engine::AtomicFile. The list built by the first
 * pass is what the second works from, so no path is used that has not been checked. Failures leave
 * through Fail, and the libzip handles are released by their owners on each return.
 */
#include "core/hotupdate/ZipUtil.h"

#include "engine/AtomicFile.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace Norvane {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBlock = 64 * 1024;

// The archive is only read, so it is discarded rather than closed with zip_close, which is the
// call that writes changes back.
struct ArchiveClose {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct EntryClose {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Returns false so that a caller can report and leave in one statement; a null error drops the
// text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// True when `path` (which exists) lies inside `root`, both resolved through any links.
bool Inside(const fs::path& root, const fs::path& path) {
    // canonical needs a path that exists, so the folder must be created before this check. A path
    // that cannot be resolved counts as outside.
    std::error_code ec;
    fs::path r = fs::canonical(root, ec);
    if (ec) return false;
    fs::path p = fs::canonical(path, ec);
    if (ec) return false;
    // Compares whole path components, not characters: "/x/Data2" is not inside "/x/Data", though
    // the text begins the same. The root itself counts as inside, since all its components match.
    auto [ri, pi] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
    return ri == r.end();
}

// One entry that passed the name check. The index reopens it in the second pass, and the stored
// name is kept for error messages.
struct Entry {
    zip_uint64_t index;
    std::string name;  // as stored
    std::string path;  // relative, checked
    std::uint64_t size;
};

}  // namespace

std::optional<std::string> ZipUtil::SafeEntryPath(std::string_view name) {
    std::string n(name);
    for (char& c : n)
        if (c == '\\') c = '/';
    if (n.empty() || n.front() == '/') return std::nullopt;
    // Only a letter before the colon is a drive: "C:a" is refused, while "1:a" is an ordinary
    // name.
    if (n.size() >= 2 && n[1] == ':' &&
        ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= 'a' && n[0] <= 'z')))
        return std::nullopt;
    // Remembered here because the loop drops empty parts, and with them the trailing separator
    // that marks a folder.
    bool folder = n.back() == '/';
    std::string out;
    std::size_t start = 0;
    // Rebuilds the path part by part, skipping empty and "." parts: "a//b/./c" becomes "a/b/c". A
    // ".." is refused even where it would stay inside, as in "a/../b"; "a..b" passes because the
    // whole part is compared.
    while (start <= n.size()) {
        std::size_t end = n.find('/', start);
        if (end == std::string::npos) end = n.size();
        std::string_view part(n.data() + start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.empty()) out.push_back('/');
            out.append(part);
        }
        start = end + 1;
    }
    if (folder && !out.empty()) out.push_back('/');
    return out;
}

bool ZipUtil::UnZipFile(const std::string& zipFilePath, const std::string& unZipDir, const std::string& password,
                        std::string* error, const Progress& progress) {
    int code = 0;
    std::unique_ptr<zip_t, ArchiveClose> archive(zip_open(zipFilePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        // No archive object exists after a failed open, so the message has to be built from the
        // bare error code.
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return Fail(error, "cannot open archive " + zipFilePath + ": " + why);
    }
    if (!password.empty() && zip_set_default_password(archive.get(), password.c_str()) != 0)
        return Fail(error, "cannot use the archive password for " + zipFilePath);

    // Check every name first: a refused name rejects the archive before anything is written.
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0) return Fail(error, "cannot read the entries of " + zipFilePath);
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return Fail(error, "cannot read entry " + std::to_string(i) + " of " + zipFilePath);
        auto path = SafeEntryPath(st.name);
        if (!path) return Fail(error, std::string("refused entry name \"") + st.name + "\" in " + zipFilePath);
        // An entry without a recorded size counts as 0 in the progress figures; its data is still
        // unpacked in full.
        std::uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        total += size;
        entries.push_back(Entry{static_cast<zip_uint64_t>(i), st.name, std::move(*path), size});
    }

    std::error_code ec;
    fs::path root(unZipDir);
    fs::create_directories(root, ec);
    if (ec || !fs::is_directory(root)) return Fail(error, "cannot create folder " + unZipDir);

    std::uint64_t done = 0;
    std::vector<char> buffer(kBlock);
    for (const Entry& e : entries) {
        if (e.path.empty()) continue;  // the folder itself
        bool folder = e.path.back() == '/';
        fs::path target = root / fs::path(folder ? e.path.substr(0, e.path.size() - 1) : e.path);
        // For "Empty/Nested/" this is the folder itself, so that it gets created; for
        // "Fix/patch.lua" it is "Fix".
        fs::path parent = folder ? target : target.parent_path();
        fs::create_directories(parent, ec);
        if (ec) return Fail(error, "cannot create folder for " + e.name + ": " + ec.message());
        // A link already in the folder must not carry the entry elsewhere.
        if (!Inside(root, parent)) return Fail(error, "refused entry \"" + e.name + "\": it leads outside " + unZipDir);
        if (folder) continue;

        std::unique_ptr<zip_file_t, EntryClose> in(zip_fopen_index(archive.get(), e.index, 0));
        if (!in) return Fail(error, "cannot read " + e.name + ": " + zip_strerror(archive.get()));
        // Each entry replaces its file whole: a stop part way leaves the old file or the new one.
        Engine::AtomicFile out;
        std::string why;
        if (!out.Open(target.string(), &why)) return Fail(error, why);
        // Reads until libzip returns 0, because the checksum is verified when the end of the data
        // is reached. A mismatch arrives as a negative count and returns before Commit, so the
        // target file is not replaced.
        for (;;) {
            zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
            if (n < 0) return Fail(error, "damaged entry " + e.name + " in " + zipFilePath + ": " + zip_file_strerror(in.get()));
            if (n == 0) break;
            if (!out.Write(buffer.data(), static_cast<std::size_t>(n))) break;  // Commit reports it
        }
        if (!out.Commit(&why)) return Fail(error, why);
        // Adds the recorded size, the same figure that went into total. Progress is reported once
        // per file after its commit, on the calling thread; folder entries report nothing.
        done += e.size;
        if (progress) progress(done, total);
    }
    return true;
}

}  // namespace Norvane
