/*
 * Passes the dream-scene player's requests on to whatever functions are set in the shared
 * instance, looking each one up at the moment of the call.
 */
#include "story/eds/DreamSceneHooks.h"

#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "outfits/FashionModel.h"

namespace Norvane {

std::vector<int> DreamSceneHooks::SweetDreamParts(int dreamId) {
    const auto& hook = Instance().sweetDreamFashion;
    const std::optional<int> fashion = hook ? hook(dreamId) : std::nullopt;
    const Fashion* row = fashion ? FashionModel::Instance().GetFashionById(*fashion) : nullptr;
    // Reached with null when the hook is unset, when it knows no outfit for the dream, or when the
    // outfit has no row.
    if (!row) return {};
    return StringHelper::String2IdList(row->res, ';', -1);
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
    // True means only that the hook was called; it returns nothing that could report a failure.
    return true;
}

}  // namespace Norvane
