#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine {

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.find(':') != std::string_view::npos) return false;  // drive names and URLs
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::ReadFile(const std::string& fullPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) return std::nullopt;
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        if (size > 0) text.reserve(static_cast<std::size_t>(size) + kTextPadding);
        std::fseek(f, 0, SEEK_SET);
    }
    char buffer[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    if (text.capacity() < text.size() + kTextPadding) text.reserve(text.size() + kTextPadding);
    return text;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafeRelativePath(path)) {
        Log::Error("Resources: refused the resource path \"{}\"", path);
        return std::nullopt;
    }
    const std::string& root = Application::contentPath();
    if (root.empty()) return std::nullopt;
    std::string base = root;
    if (base.back() != '/') base += '/';
    base.append(path);
    for (const char* ext : {".json", ".txt", ".bytes", ""}) {
        if (auto text = ReadFile(base + ext)) return text;
    }
    return std::nullopt;
}

}  // namespace Engine
