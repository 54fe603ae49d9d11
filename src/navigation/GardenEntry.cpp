#include "navigation/GardenEntry.h"

#include "core/time/TimeManager.h"
#include "engine/Log.h"
#include "navigation/PlaceLoading.h"
#include "protocol/SprotoType/GardenData.h"
#include "tables/GardenBGModel.h"
#include "tables/LoadingModel.h"
#include "tables/SPDialogueModel.h"
#include "ui/widgets/FeatureEntry.h"

#include <any>
#include <memory>

namespace Norvane {
namespace {

bool IsLoveDialogue(int spdsId) {
    if (spdsId == -1) return false;
    const SPDialogue* row = SPDialogueModel::Instance().GetSPDialogueById(spdsId);
    return row && (row->moduleType == GardenEntry::LoveModuleA || row->moduleType == GardenEntry::LoveModuleB);
}

}  // namespace

void GardenEntry::Enter(int mapSceneId) {
    EntryArgs ask;
    ask.mapId = mapSceneId;
    FeatureEntry::Ask("RequestEnterGarden", ask, [mapSceneId](const EntryArgs& reply) {
        const auto* held = std::any_cast<std::shared_ptr<SprotoType::GardenData>>(&reply.data);
        const std::shared_ptr<SprotoType::GardenData> garden = held ? *held : nullptr;
        if (!garden) {
            Engine::Log::Warn("GardenEntry: the garden entry brought no garden record");
            return;
        }
        const GardenBG* bg = GardenBGModel::Instance().GetGardenBGById(garden->bg_id());
        if (!bg) {
            Engine::Log::Warn("GardenEntry: no garden background {}", garden->bg_id());
            return;
        }
        const bool love = IsLoveDialogue(garden->spds_id());
        const Loading* loading = LoadingModel::Instance().GetRandomLoading(
            PlaceLoading::GardenSystem, -1, TimeManager::GetCurTimePart(), bg->weather, love ? 1 : 0);
        const int bgId = bg->id;
        PlaceLoading::Open(bg->res, loading, [mapSceneId, garden, bgId] {
            EntryArgs open;
            open.mapId = mapSceneId;
            open.id = bgId;
            open.data = garden;
            FeatureEntry::Open("BackyardGardenPanel", open);
        });
    });
}

}  // namespace Norvane
