#pragma once
// The engine's resource finder: content is looked up by a relative path (without extension) under
// the content roots: the built-in content folder (Application::contentPath()) and, where the
// caller asks, the hot-update folder (Application::hotUpdatePath()).
//
// What a resource at path P is, by kind (docs/templates.md has the details):
//   text        P.json, P.txt, P.bytes or P itself, the first that exists
//   bytes       P.bytes or P itself
//   JSON        P.json holding a valid JSON document (data assets)
//   template    P.prefab.json or P.json, parsed (see Template.h); cached, shared
//   sprite      P.png, P.jpg and/or the metadata P.json ({"width": w, "height": h}); the sprite's
//               atlas comes from the atlas list "Data/AtlasConfig"; cached, shared
//   audio clip  see engine/media/AudioClip.h; animation clip: engine/media/AnimationClip.h
//
// A resource path is always relative and stays inside the content roots: a path holding a ".."
// piece, an absolute path or a drive name ("C:") is refused with a logged error, and a file that
// resolves (through links) to a place outside its root is refused the same way.
#include "engine/Math.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class AnimationClip;
class AudioClip;
class Template;

// Where a load looks.
enum class ContentRoots {
    BuiltIn,         // the built-in content folder only
    HotUpdate,       // the hot-update folder only
    HotUpdateFirst,  // the hot-update folder, then the built-in content
};

struct Sprite {
    std::string name;   // the last piece of the path
    std::string path;   // the resource path it was loaded from
    Vector2 size;       // from the metadata; zero when none is given
    std::string atlas;  // the atlas that lists the sprite, or empty
};

class Resources {
public:
    // Extra bytes of capacity kept behind every text handed out, so parsers that read in wide
    // blocks may look past the end without a copy.
    static constexpr std::size_t kTextPadding = 64;
    // The atlas list: {"lstAtlas": [{"altasName": "...", "sprites": ["...", ...]}, ...]}.
    static constexpr std::string_view kAtlasListPath = "Data/AtlasConfig";

    // The text of the built-in resource at `path`, tried with the extensions ".json", ".txt",
    // ".bytes" and none, in that order; nothing when no such file exists or the path is refused.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path, ContentRoots roots);
    // The file's bytes (binary safe), from P.bytes or P.
    static std::optional<std::string> LoadBytes(std::string_view path, ContentRoots roots = ContentRoots::BuiltIn);
    // The text of P.json when it holds a valid JSON document; an invalid one is logged and
    // gives nothing.
    static std::optional<std::string> LoadJsonText(std::string_view path,
                                                   ContentRoots roots = ContentRoots::BuiltIn);

    // The template at `path`, parsed once and shared until unloaded; nullptr when there is none
    // (not logged: callers report a missing template their own way) or when it is not a valid
    // template (logged as an error).
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path,
                                                        ContentRoots roots = ContentRoots::BuiltIn);
    // The sprite at `path`, or nullptr when the content has neither an image, nor metadata, nor
    // an atlas entry for it.
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path, ContentRoots roots = ContentRoots::BuiltIn);
    // Clips of the built-in content (the media types load them; these are the same calls).
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    static std::shared_ptr<AnimationClip> LoadAnimationClip(std::string_view path);

    // Templates compiled into the program rather than read from a folder (the developer tools'
    // own screens, which exist only in developer builds): LoadTemplate answers such a path when no
    // content root holds a template there, for every root choice. Registering a path again
    // replaces it; a refused path or a text that is not a valid template is logged and gives
    // false. Unload and UnloadAll leave them; a test world starts without any.
    static bool RegisterTemplate(std::string_view path, std::string_view json);
    static void UnregisterTemplate(std::string_view path);
    // Whether LoadTemplate finds something at the path (a file under the roots or a registered
    // template), without reading or parsing it.
    static bool HasTemplate(std::string_view path, ContentRoots roots = ContentRoots::BuiltIn);

    // Forgets the cached template and sprite of `path` (for every root choice); holders keep
    // theirs.
    static void Unload(std::string_view path);
    // Forgets every cached resource that nothing outside the cache holds any more.
    static void UnloadUnusedAssets();
    // Forgets everything cached, the atlas list included (after new content has arrived).
    static void UnloadAll();
    // Number of resources in the cache (diagnostics and tests).
    static std::size_t cachedCount();

    // The full file name of the first of `path` + each extension that exists under the roots
    // (root by root, extension by extension); nothing when none does or the path is refused
    // (logged).
    static std::optional<std::string> Locate(std::string_view path, std::initializer_list<const char*> extensions,
                                             ContentRoots roots = ContentRoots::BuiltIn);

    // True when `path` is a relative path that cannot leave the folder it is resolved in.
    static bool IsSafeRelativePath(std::string_view path);

    // Reads a whole file (with kTextPadding spare capacity); nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& fullPath);
};

}  // namespace Engine
