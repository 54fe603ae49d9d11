#pragma once
// The engine's file and folder helpers. Files are written only through Engine::AtomicFile
// (Engine::Resources::ReadFile reads a whole one); these are the questions and folder operations
// around them. Nothing here throws or logs: failures are answered with false (or nothing) and, where a
// caller may report it, a readable text.
#include <optional>
#include <string>

namespace Engine {

class Files {
public:
    // A regular file / a folder (through links); false for an empty path.
    static bool IsFile(const std::string& path);
    static bool IsFolder(const std::string& path);
    // Creates the folder and its missing parents; true when it is a folder afterwards.
    static bool CreateFolders(const std::string& path, std::string* error = nullptr);
    // Deletes everything inside the folder (a link is removed itself, never followed); true when
    // the folder is empty afterwards. False for an empty path, a missing folder or a failure.
    static bool DeleteContents(const std::string& folder, std::string* error = nullptr);
    // Whether files can be written in the folder (which must exist): a small file is written
    // there through AtomicFile, synced, and removed again. False with the reason (a read-only
    // folder or file system, a full disk) otherwise.
    static bool CheckWritable(const std::string& folder, std::string* error = nullptr);
    // The MD5 of the file's bytes as 32 lower-case hex digits; nothing when it cannot be read.
    static std::optional<std::string> MD5(const std::string& path);
};

}  // namespace Engine
