#include "story/eds/DreamSceneHooks.h"

#include "engine/Log.h"

namespace Norvane {

std::vector<int> DreamSceneHooks::SweetDreamParts(int dreamId) {
    const auto& hook = Instance().sweetDreamParts;
    return hook ? hook(dreamId) : std::vector<int>{};
}

void DreamSceneHooks::InitAvatarSystem(int chrId, const std::vector<int>& parts) {
    if (const auto& hook = Instance().initAvatarSystem) hook(chrId, parts);
}

void DreamSceneHooks::ClearRoomPop() {
    if (const auto& hook = Instance().clearRoomPop) hook();
}

bool DreamSceneHooks::OpenRoom(std::shared_ptr<SprotoType::CharacterData> characterInfo, int whereIsFrom) {
    const auto& hook = Instance().openRoom;
    if (!hook) {
        Engine::Log::Warn("The room screen is not installed: the dream scene does not return to a room");
        return false;
    }
    hook(std::move(characterInfo), whereIsFrom);
    return true;
}

}  // namespace Norvane
