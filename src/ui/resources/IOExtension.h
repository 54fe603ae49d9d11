#pragma once
// Path helpers of the framework.
#include <string>

namespace Norvane {

class IOExtension {
public:
    // Backslashes become "/"; everything up to and including the last "/" (empty when none).
    static std::string GetDirPath(std::string path);
    // Creates the folder when it does not exist; returns `dir`.
    static std::string CreateDirIfNotExists(const std::string& dir);
};

}  // namespace Norvane
