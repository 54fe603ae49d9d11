/*
 * Carries an accepted garden entry through to the opened garden screen, in a chain of callbacks:
 * the entry's answer starts the scene load, and the finished load opens the screen. A missing
 * garden record or background row ends the chain with a warning, while a missing loading picture
 * does not, as the load then simply gets a null picture.
 */
#include "navigation/GardenEntry.h"

#include "core/time/TimeManager.h"
#include "engine/Log.h"
#include "navigation/EnterGarden.h"
#include "navigation/OpenBackyardGarden.h"
#include "protocol/SprotoType/GardenData.h"
#include "tables/GardenBGModel.h"
#include "tables/LoadingModel.h"
#include "tables/SPDialogueModel.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/widgets/UGUIHelper.h"

#include <memory>

namespace Norvane {
namespace {

// An id of -1 or one without a row counts as no love scene; a row with module type 23 or 24 gives
// true.
bool IsLoveDialogue(int spdsId) {
    if (spdsId == -1) return false;
    const SPDialogue* row = SPDialogueModel::Instance().GetSPDialogueById(spdsId);
    return row && (row->moduleType == GardenEntry::LoveModuleA || row->moduleType == GardenEntry::LoveModuleB);
}

}  // namespace

void GardenEntry::Enter(int mapSceneId) {
    Ports::Call(EnterGarden{mapSceneId, [mapSceneId](std::shared_ptr<SprotoType::GardenData> garden) {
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
        // The garden's own draw: the time of day, the background's weather and the love scene.
        const Loading* loading = LoadingModel::Instance().GetRandomLoading(
            GardenSystem, -1, TimeManager::GetCurTimePart(), bg->weather, love ? 1 : 0);
        std::shared_ptr<LoadingRow> picture;
        if (loading) picture = std::make_shared<LoadingRow>(LoadingRow{loading->res, loading->content});
        // The last callback runs after the load and needs only the id, so it captures the number
        // and not the table row.
        const int bgId = bg->id;
        UGUIHelper::LoadSceneBehindLoading(
            bg->res, picture, [mapSceneId, garden, bgId] { Ports::Call(OpenBackyardGarden{mapSceneId, bgId, garden}); });
    }});
}

}  // namespace Norvane
