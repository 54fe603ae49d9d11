/*
 * Passes a room dialogue to the player that is set, or warns and reports ending 0 when there is
 * none.
 */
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
    // Run has called no hook here, so `ended` is not called twice.
    if (ended) ended(0);
}

}  // namespace Norvane
