#pragma once
// The platform host of the program on this machine, standing in for a phone: one back camera
// that the user lets the game use; a gallery save copies the picture into "<data folder>/Gallery/"
// and answers the screen's callback with "true" ("false" when the copy failed); the five share
// calls are logged and answered ShareFailure (no messaging app here). Everything else answers
// as the headless host does. The host keeps no record of the calls it answers (the game asks it
// every few seconds for as long as it runs).
#include <string>

namespace Engine {
class AnsweringNativeHost;
}

namespace Norvane::App {

class DeviceHost {
public:
    static constexpr const char* kGalleryFolder = "Gallery";
    // Gives the host the device's answers (the test payments host takes them too).
    static void Configure(Engine::AnsweringNativeHost& host, const std::string& dataFolder);
    // Installs a host with those answers and the device's camera (main thread, runtime made).
    static void Install(const std::string& dataFolder);
    // Puts the headless host and no camera back.
    static void Uninstall();
};

}  // namespace Norvane::App
