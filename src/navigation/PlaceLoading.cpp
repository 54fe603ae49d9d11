/*
 * Hands a place change to the loading screen, which receives the scene, the optional picture and
 * the follow-up in one data record.
 */
#include "navigation/PlaceLoading.h"

#include "engine/SceneManager.h"
#include "tables/LoadingModel.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

const Loading* PlaceLoading::Random(int system) { return LoadingModel::Instance().GetRandomLoading(system, -1, -1, -1, -1); }

void PlaceLoading::Open(const std::string& scene, const Loading* row, std::function<void()> loaded) {
    auto data = std::make_shared<LoadingPanelData>();
    data->SceneName = scene;
    data->loadSceneMode = Engine::LoadSceneMode::Additive;
    // The res and content are copied, so the panel does not depend on the table row.
    if (row) data->loadingType = std::make_shared<LoadingRow>(LoadingRow{row->res, row->content});
    data->callback = std::move(loaded);
    UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, data);
}

}  // namespace Norvane
