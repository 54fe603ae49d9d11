/*
 * Finds content files by relative path and turns them into text, templates and sprite records.
 * Locate checks the form of the path, searches the hot-update folder before the built-in one and
 * refuses files that links lead outside their root; ReadFile then reads what it found. Templates
 * and sprites are cached in ResourceCache under the roots asked for and the path, while failed
 * loads are not remembered and are tried again. Templates registered from code live in a map of
 * their own and serve as the fallback when no file is found.
 */
#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AudioClip.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 names outside ASCII pass
// through unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Accepts both kinds of separator: "ui/icons/Coin" gives "Coin", a path without a separator comes
// back whole, and one ending in a separator gives an empty piece.
std::string_view LastPiece(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// What Resources keeps between loads. A singleton, so a restart (or a test world) starts empty.
class ResourceCache : public Singleton<ResourceCache> {
public:
    using Key = std::pair<int, std::string>;
    // The int in the key is the ContentRoots value, so one path loaded with different roots makes
    // separate entries that may hold different content.
    std::map<Key, std::shared_ptr<const Template>> templates;
    std::map<Key, std::shared_ptr<const Sprite>> sprites;
    bool atlasListRead = false;
    std::unordered_map<std::string, std::string> atlasOfSprite;  // lower-case sprite name -> atlas

    // Reads the list on first use. A sprite without an atlas yields a reference to a shared empty
    // string; other references point into the map and last only as long as this cache.
    const std::string& AtlasOf(std::string_view sprite) {
        if (!atlasListRead) ReadAtlasList();
        static const std::string none;
        auto it = atlasOfSprite.find(Lower(sprite));
        return it == atlasOfSprite.end() ? none : it->second;
    }

private:
    void ReadAtlasList() {
        // Set before reading, so a missing or malformed list is tried once in the life of the
        // cache and not again for each sprite.
        atlasListRead = true;
        auto text = Resources::LoadText(Resources::kAtlasListPath);
        if (!text) return;
        // With exceptions turned off, bad JSON gives a discarded value instead of throwing, and
        // the check below handles it.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        auto list = doc.is_object() ? doc.find("lstAtlas") : doc.end();
        if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array()) {
            Log::Warn("Resources: the atlas list \"{}\" is not a list of atlases; no sprite has an atlas",
                      Resources::kAtlasListPath);
            return;
        }
        for (const auto& atlas : *list) {
            auto name = atlas.is_object() ? atlas.find("altasName") : atlas.end();
            auto sprites = atlas.is_object() ? atlas.find("sprites") : atlas.end();
            // An entry of the wrong shape is skipped alone; the other atlases still count.
            if (!atlas.is_object() || name == atlas.end() || !name->is_string() || sprites == atlas.end() ||
                !sprites->is_array())
                continue;
            for (const auto& sprite : *sprites) {
                // The first atlas that lists a sprite keeps it.
                if (sprite.is_string()) atlasOfSprite.emplace(Lower(sprite.get<std::string>()), name->get<std::string>());
            }
        }
    }
};

// Templates compiled into the program, by path; kept apart from the cache, which new content
// empties.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& RegisteredTemplates() {
    // Built on first use, so a template can be registered during static initialisation of another
    // source file, whatever the order.
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> registered;
    return registered;
}
// Only the registration matters, not the value: it hands StaticState a callback that empties the
// map.
[[maybe_unused]] const bool kRegisteredReset = StaticState::Register([] { RegisteredTemplates().clear(); });

// The folders to search, in order.
std::vector<const std::string*> Roots(ContentRoots roots) {
    // The hot-update folder comes first so that its files override built-in ones of the same name.
    // The pointers refer to Application's own strings and are meant for immediate use.
    std::vector<const std::string*> out;
    if (roots != ContentRoots::BuiltIn) out.push_back(&Application::hotUpdatePath());
    if (roots != ContentRoots::HotUpdate) out.push_back(&Application::contentPath());
    return out;
}

// True when the canonical path `file` names something below the canonical folder `root`.
bool Below(const std::string& root, const std::string& file) {
    // A shared prefix is not enough: with root "/data/app", the file "/data/application/x" has 'l'
    // where a '/' must stand and is rejected. The root itself does not count as below. A root
    // ending in '/', such as "/", needs no further separator.
    if (file.size() <= root.size() || file.compare(0, root.size(), root) != 0) return false;
    return root.back() == '/' || file[root.size()] == '/';
}

// The canonical form of a content root (nullptr when it has none), resolved once per root and
// thread: every load looks there. Keyed by the root's name, so a new content folder is resolved
// anew; two entries, for the built-in and the hot-update folder. A relative root follows the
// working folder and is resolved every time.
const std::string* CanonicalRoot(const std::string& root) {
    struct Entry {
        std::string root;
        std::string canonical;  // empty: unused
    };
    // Being per thread, the entries need no lock. The returned pointer refers to a slot that a
    // later call on the same thread may overwrite, so it should not be kept.
    thread_local Entry entries[2];
    thread_local std::size_t replace = 0;
    thread_local std::string relative;
    const bool absolute = !root.empty() && root.front() == '/';
    if (absolute)
        for (const Entry& e : entries)
            if (!e.canonical.empty() && e.root == root) return &e.canonical;
    std::error_code ec;
    fs::path r = fs::canonical(root, ec);
    // A failure is not stored, so a folder that appears later is found on the next call.
    if (ec || r.empty()) return nullptr;
    if (!absolute) {
        relative = std::move(r).native();
        return &relative;
    }
    // The two slots are refilled in turn, so a third root pushes out the one resolved longest ago.
    Entry& e = entries[replace];
    replace = (replace + 1) % 2;
    e.root = root;
    e.canonical = std::move(r).native();
    return &e.canonical;
}

// True when `file` (which exists) lies inside `root` once links are followed.
bool Inside(const std::string& root, const fs::path& file) {
    const std::string* r = CanonicalRoot(root);
    if (!r) return false;
    std::error_code ec;
    // Resolving the file follows its links, so a link inside the content folder that points
    // elsewhere shows its real location. A failure to resolve counts as outside.
    const fs::path f = fs::canonical(file, ec);
    if (ec) return false;
    return Below(*r, f.native());
}

}  // namespace

// Judges the text of the path alone and does not touch the disk; where links lead is checked later
// by Inside.
bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.find(':') != std::string_view::npos) return false;  // drive names and URLs
    // A zero byte would end the name early when it is passed on as a C string, so the file opened
    // would not be the one checked.
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        // Whole pieces are compared: "a/../b" is refused while "a..b" passes. Empty pieces, as in
        // "a//b", are allowed.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Opens the full path as given, without the checks made in Locate. An empty file gives an empty
// string; nullopt means it could not be opened or read, or is not a regular file.
std::optional<std::string> Resources::ReadFile(const std::string& fullPath) {
    // One open and reads straight into the text: a table of megabytes is neither copied through a
    // stream buffer nor looked up by name again. Not blocking: a pipe is refused, not waited on.
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    // Closes the descriptor on every way out, including the early returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks about the open descriptor and not the name, so the type and size belong to the very
    // file being read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Reads into [at, at + n); the bytes read, 0 at the end, -1 on a failure.
    auto readSome = [fd](char* at, std::size_t n) -> ssize_t {
        for (;;) {
            const ssize_t got = ::read(fd, at, n);
            // A read interrupted by a signal before it got any data is repeated; other failures go
            // back to the caller.
            if (got >= 0 || errno != EINTR) return got;
        }
    };
    std::string text;
    const std::size_t size = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // Reserved before the resize, so the text and its padding normally take a single allocation.
    text.reserve(size + kTextPadding);
    text.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = readSome(text.data() + got, size - got);
        if (n < 0) return std::nullopt;
        if (n == 0) break;  // the file shrank
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    if (got == size) {  // what the size did not tell (a file that grew, or one without a size)
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = readSome(buffer, sizeof buffer);
            if (n < 0) return std::nullopt;
            if (n == 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // The appended bytes may have used up the first reserve; this restores kTextPadding bytes of
    // capacity beyond the text.
    if (text.capacity() < text.size() + kTextPadding) text.reserve(text.size() + kTextPadding);
    return text;
}

// Folders form the outer loop and extensions the inner one, so any match in the hot-update folder
// wins. If it holds "cfg.txt" and the built-in folder "cfg.json", LoadText of "cfg" with both
// roots returns the former, although ".json" is tried first.
std::optional<std::string> Resources::Locate(std::string_view path, std::initializer_list<const char*> extensions,
                                             ContentRoots roots) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("Resources: refused the resource path \"{}\"", path);
        return std::nullopt;
    }
    for (const std::string* root : Roots(roots)) {
        // An unset folder would otherwise turn the search into one relative to the working folder.
        if (root->empty()) continue;
        for (const char* ext : extensions) {
            // The extension is appended, not substituted: "a.b" becomes "a.b.json".
            fs::path file = fs::path(*root) / (std::string(path) + ext);
            std::error_code ec;
            if (!fs::is_regular_file(file, ec)) continue;
            if (!Inside(*root, file)) {
                Log::Error("Resources: refused \"{}{}\", which leads outside its content folder", path, ext);
                // A refusal ends the search; later extensions and folders are not tried.
                return std::nullopt;
            }
            return file.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) { return LoadText(path, ContentRoots::BuiltIn); }

std::optional<std::string> Resources::LoadText(std::string_view path, ContentRoots roots) {
    // The empty extension comes last, so a path that already carries its extension is still found.
    auto file = Locate(path, {".json", ".txt", ".bytes", ""}, roots);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::LoadBytes(std::string_view path, ContentRoots roots) {
    auto file = Locate(path, {".bytes", ""}, roots);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::LoadJsonText(std::string_view path, ContentRoots roots) {
    auto file = Locate(path, {".json"}, roots);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    // Only checks that the text parses; the caller gets the original text, not a parsed document.
    if (text && !nlohmann::json::accept(*text)) {
        Log::Error("Resources: \"{}\" is not valid JSON", path);
        return std::nullopt;
    }
    return text;
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path, ContentRoots roots) {
    auto& cache = ResourceCache::Instance();
    ResourceCache::Key key{static_cast<int>(roots), std::string(path)};
    // A cached template is returned without looking at the disk, so a changed file is noticed only
    // after its entry has been dropped.
    if (auto it = cache.templates.find(key); it != cache.templates.end()) return it->second;
    auto file = Locate(path, {".prefab.json", ".json"}, roots);
    if (!file) {
        // The registered template is not copied into the cache, so a file that appears later takes
        // over on the next load.
        auto& registered = RegisteredTemplates();
        auto it = registered.find(path);
        return it == registered.end() ? nullptr : it->second;
    }
    auto text = ReadFile(*file);
    if (!text) {
        Log::Error("Resources: cannot read the template \"{}\"", path);
        return nullptr;
    }
    std::string why;
    auto t = Template::Parse(*text, std::string(path), &why);
    if (!t) {
        Log::Error("Resources: \"{}\" is not a valid template: {}", path, why);
        // A file that exists but does not parse gives null; the registered template does not stand
        // in for it.
        return nullptr;
    }
    cache.templates.emplace(std::move(key), t);
    return t;
}

bool Resources::RegisterTemplate(std::string_view path, std::string_view json) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("Resources: refused the resource path \"{}\"", path);
        return false;
    }
    std::string why;
    auto t = Template::Parse(json, std::string(path), &why);
    if (!t) {
        Log::Error("Resources: the built-in template \"{}\" is not valid: {}", path, why);
        return false;
    }
    // Registering a path again replaces the template, while holders of the old one keep it through
    // their shared pointer. Text that does not parse returns above and leaves an earlier
    // registration in place.
    RegisteredTemplates().insert_or_assign(std::string(path), std::move(t));
    return true;
}

// Looks for a file or a registration without parsing, so true does not promise that LoadTemplate
// will succeed.
bool Resources::HasTemplate(std::string_view path, ContentRoots roots) {
    if (Locate(path, {".prefab.json", ".json"}, roots)) return true;
    return RegisteredTemplates().find(path) != RegisteredTemplates().end();
}

void Resources::UnregisterTemplate(std::string_view path) {
    auto& registered = RegisteredTemplates();
    if (auto it = registered.find(path); it != registered.end()) registered.erase(it);
}

// Builds a record of name, path, atlas and size without reading pixels. The sprite exists if an
// atlas lists it or if an image or a metadata file is found.
std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path, ContentRoots roots) {
    auto& cache = ResourceCache::Instance();
    ResourceCache::Key key{static_cast<int>(roots), std::string(path)};
    if (auto it = cache.sprites.find(key); it != cache.sprites.end()) return it->second;
    // Checked here and not left to Locate, because the atlas lookup uses only the last piece: a
    // path with ".." could otherwise count as found through its name.
    if (!IsSafeRelativePath(path)) {
        Log::Error("Resources: refused the resource path \"{}\"", path);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(LastPiece(path));
    sprite->path = std::string(path);
    sprite->atlas = cache.AtlasOf(sprite->name);
    // A sprite known to an atlas skips the search for an image file.
    bool found = !sprite->atlas.empty() || Locate(path, {".png", ".jpg"}, roots).has_value();
    if (auto meta = Locate(path, {".json"}, roots)) {
        found = true;
        auto text = ReadFile(*meta);
        // Unreadable metadata becomes a null document and takes the same warning as text that is
        // not an object; the sprite still counts as found, with its size untouched.
        auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        auto number = [&doc](const char* k) {
            auto it = doc.find(k);
            // A missing, non-numeric or negative entry counts as 0.
            return it != doc.end() && it->is_number() && it->get<double>() >= 0 ? it->get<float>() : 0.0f;
        };
        if (doc.is_object()) sprite->size = {number("width"), number("height")};
        else Log::Warn("Resources: the sprite metadata \"{}\" is not a JSON object; ignored", path);
    }
    if (!found) return nullptr;
    cache.sprites.emplace(std::move(key), sprite);
    return sprite;
}

// Handed straight to AudioClip; the clip is not entered in this cache, so Unload and cachedCount
// do not cover it.
std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) { return AudioClip::Load(path); }

std::shared_ptr<AnimationClip> Resources::LoadAnimationClip(std::string_view path) { return AnimationClip::Load(path); }

// Drops the path under every choice of roots. TryInstance may give null, in which case there is
// nothing to drop. Objects already handed out live on with their holders.
void Resources::Unload(std::string_view path) {
    auto* cache = ResourceCache::TryInstance();
    if (!cache) return;
    std::erase_if(cache->templates, [&](const auto& e) { return e.first.second == path; });
    std::erase_if(cache->sprites, [&](const auto& e) { return e.first.second == path; });
}

void Resources::UnloadUnusedAssets() {
    auto* cache = ResourceCache::TryInstance();
    if (!cache) return;
    // A count of 1 means that only the cache still holds the template. Weak pointers do not add to
    // the count.
    std::erase_if(cache->templates, [](const auto& e) { return e.second.use_count() == 1; });
    std::erase_if(cache->sprites, [](const auto& e) { return e.second.use_count() == 1; });
}

// Discards the whole cache, including the atlas list, which is read again at the next sprite load.
// Registered templates stay.
void Resources::UnloadAll() { ResourceCache::Dispose(); }

// Counts cached templates and sprites, with a path loaded under two choices of roots counted
// twice. Atlas names and registered templates are left out.
std::size_t Resources::cachedCount() {
    auto* cache = ResourceCache::TryInstance();
    return cache ? cache->templates.size() + cache->sprites.size() : 0;
}

}  // namespace Engine
