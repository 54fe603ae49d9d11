#pragma once
// Test helper: writes content files into a test world's content folder.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace mediatest {

inline void WriteContent(const std::string& root, std::string_view relative, std::string_view text) {
    std::filesystem::path p = std::filesystem::path(root) / std::string(relative);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace mediatest
