#pragma once
#include <string>

namespace Norvane {

class JsonFileHelper {
public:
    // Logs the path; the file's text, or "" with the log "File no Exists".
    static std::string GetJsonFileText(const std::string& path);
};

}  // namespace Norvane
