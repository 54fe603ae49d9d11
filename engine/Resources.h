#pragma once
// The engine's resource finder: content is looked up by a relative path (without extension) under
// the built-in content folder (Application::contentPath()). Today it serves text resources; the
// other resource kinds (templates, sprites, clips) come through the same path rules.
//
// A resource path is always relative and stays inside the content root: a path holding a ".."
// piece, an absolute path or a drive name ("C:") is refused with a logged error.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
public:
    // Extra bytes of capacity kept behind every text handed out, so parsers that read in wide
    // blocks may look past the end without a copy.
    static constexpr std::size_t kTextPadding = 64;

    // The text of the built-in resource at `path`, tried with the extensions ".json", ".txt",
    // ".bytes" and none, in that order; nothing when no such file exists or the path is refused.
    static std::optional<std::string> LoadText(std::string_view path);

    // True when `path` is a relative path that cannot leave the folder it is resolved in.
    static bool IsSafeRelativePath(std::string_view path);

    // Reads a whole file (with kTextPadding spare capacity); nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& fullPath);
};

}  // namespace Engine
