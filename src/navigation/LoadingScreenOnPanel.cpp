/*
 * Implements the loading screen with the loading table and `LoadingPanel`: one method draws a
 * picture, the other hands it to the panel with the scene and the callback.
 */
#include "navigation/LoadingScreenOnPanel.h"

#include "engine/SceneManager.h"
#include "tables/LoadingModel.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

namespace {

class LoadingScreenOnPanel final : public LoadingScreen {
public:
    std::shared_ptr<LoadingRow> RandomRow(int system) override {
        // Only the system is given here; the garden's own draw also passes the time of day,
        // weather and love flag.
        const auto* row = LoadingModel::Instance().GetRandomLoading(system, -1, -1, -1, -1);
        // Without a matching row the caller gets null.
        if (!row) return nullptr;
        return std::make_shared<LoadingRow>(LoadingRow{row->res, row->content});
    }
    void Open(const std::string& scene, std::shared_ptr<LoadingRow> row, std::function<void()> loaded) override {
        auto data = std::make_shared<LoadingPanelData>();
        data->SceneName = scene;
        data->loadSceneMode = Engine::LoadSceneMode::Additive;
        data->loadingType = std::move(row);
        data->callback = std::move(loaded);
        UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, data);
    }
};

}  // namespace

std::shared_ptr<LoadingScreen> MakeLoadingScreenOnPanel() { return std::make_shared<LoadingScreenOnPanel>(); }

}  // namespace Norvane
