/*
 * Passes each event unchanged to whichever analytics sink is current at the call.
 */
#include "core/platform/MTAEventUploader.h"

#include "engine/Analytics.h"

namespace Norvane {

void MTAEventUploader::UploadEvent(std::string_view eventName, std::string_view data) {
    Engine::Analytics::Current().UploadEvent(eventName, data);
}

}  // namespace Norvane
