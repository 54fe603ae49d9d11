#pragma once
// Folder listings and path splitting for developer tools. Paths are split at "/" and "\" alike.
// Listings come in the order the file system gives; a missing folder lists nothing, and linked
// folders are not followed. Built in developer builds only.
#include <string>
#include <vector>

namespace Norvane {

class EditorFileUtils {
public:
    // The full paths of the files in the folder (and below it when recursive) whose path ends
    // with the suffix, letters compared without case; every file for an empty suffix. Each one
    // found is logged.
    static std::vector<std::string> GetDirSubFilePathList(const std::string& dirABSPath, bool isRecursive,
                                                          const std::string& suffix);
    // The names of the folder's immediate subfolders.
    static std::vector<std::string> GetDirSubDirNameList(const std::string& dirABSPath);
    // The text after the last separator (the whole text when there is none).
    static std::string GetFileName(const std::string& absOrAssetsPath);
    // The file name up to its last "." (the whole name when it has none).
    static std::string GetFileNameWithoutExtend(const std::string& absOrAssetsPath);
    // The text from the last "." of the whole path on, dot included; empty without a ".".
    static std::string GetFileExtendName(const std::string& absOrAssetsPath);
    // The text up to and including the last separator; empty when there is none.
    static std::string GetDirPath(const std::string& absOrAssetsPath);
};

}  // namespace Norvane
