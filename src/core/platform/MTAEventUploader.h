#pragma once
// The analytics sink of the start-up, login and purchase milestones ("100" to "108",
// "10001" to "10010"). It hands the event to Engine::Analytics, which sends it nowhere in this
// build.
#include <string_view>

namespace Norvane {

class MTAEventUploader {
public:
    static void UploadEvent(std::string_view eventName, std::string_view data);
};

}  // namespace Norvane
