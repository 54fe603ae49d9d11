#pragma once
// Folders of the client below the runtime's persistent-data folder.
#include <string>

namespace Norvane {

class PathHelper {
public:
    // The product name that names the client's folder below the persistent data (a setting).
    static std::string& ProductName();

    // "{persistent data}/{product name}/": the root of downloaded resources.
    static std::string AppHotfixResPath();
    // AppHotfixResPath() + "Doc/": downloaded data files (tables, scripts).
    static std::string AppRemoteDocPath();
};

}  // namespace Norvane
