#include "rooms/RoomsHooks.h"

#include "engine/Log.h"

namespace Norvane {
namespace {

RoomsHooks& H() { return RoomsHooks::Instance(); }

template <class F, class... A>
bool Run(const char* what, const F& hook, A&&... args) {
    if (!hook) {
        Engine::Log::Warn("RoomsHooks: no {} in this build", what);
        return false;
    }
    hook(std::forward<A>(args)...);
    return true;
}

}  // namespace

void RoomsHooks::PlayDialogue(UILevel level, const RoomDialogue& dialogue, std::function<void(int ending)> ended) {
    if (Run("standing-picture dialogue player", H().playDialogue, level, dialogue, ended)) return;
    if (ended) ended(0);
}

void RoomsHooks::OpenGifts(int chrId, int timeId, std::function<void()> closed) {
    if (Run("gift screen", H().openGifts, chrId, timeId, closed)) return;
    if (closed) closed();
}

void RoomsHooks::OpenCamera(int chrId) { Run("photo screen", H().openCamera, chrId); }
void RoomsHooks::OpenClock(int chrId) { Run("alarm-clock screen", H().openClock, chrId); }
void RoomsHooks::OpenWhispers(int chrId) { Run("whisper screen", H().openWhispers, chrId); }

}  // namespace Norvane
