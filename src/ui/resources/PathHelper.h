#pragma once
// Folders and addresses of the client: the download folder below the runtime's persistent-data
// folder, the built-in ("streaming assets") folder and the resource server's base address.
#include <string>

namespace Norvane {

class PathHelper {
public:
    // The built-in default of AppRemoteUrl (a setting; its path ends in "/Version/").
    static constexpr const char* kDefaultRemoteUrl = "http://127.0.0.1:8080/Version/";

    // The product name that names the client's folder below the persistent data (a setting).
    static std::string& ProductName();

    // "{persistent data}/{product name}/": the root of downloaded resources.
    static std::string AppHotfixResPath();
    // AppHotfixResPath() + "Doc/": the download folder (hot-update files, downloaded content).
    static std::string AppRemoteDocPath();
    // The built-in content folder followed by "/"; AppResPath4Web: the folder itself.
    static std::string AppResPath();
    static std::string AppResPath4Web();
    // The resource server's base address for the hot update; the login screen replaces it with
    // the address the server list gives. Starts as kDefaultRemoteUrl.
    static std::string& AppRemoteUrl();

    // Back to the defaults (the test world's static-state reset).
    static void Reset();
};

}  // namespace Norvane
