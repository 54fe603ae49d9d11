// The feature entries and reward display of UGUIHelper, built on FeatureEntry's services.
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FeatureEntry.h"
#include "ui/widgets/FetchCardGameInfo.h"
#include "ui/widgets/FetchCardLottery.h"
#include "ui/widgets/OpenCardGameMain.h"
#include "ui/widgets/OpenDeepDivingSection.h"
#include "ui/widgets/OpenDreamMain.h"
#include "ui/widgets/OpenFigureShelf.h"
#include "ui/widgets/OpenLotteryScreen.h"
#include "ui/widgets/OpenNewCardUnlock.h"
#include "ui/widgets/OpenPlayerRoom.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {

namespace {
FeatureEntry::Services* g_services = nullptr;
const bool g_reset = Engine::StaticState::Register([] { FeatureEntry::Reset(); });

// Draws a loading row and opens the loading screen for the scene; `loaded` opens the screen.
void LoadScene(const std::string& scene, const std::any& row, std::function<void()> loaded) {
    auto& s = FeatureEntry::services();
    if (!s.openLoading) {
        Engine::Log::Warn("UGUIHelper: no loading screen for scene {}", scene);
        return;
    }
    s.openLoading(scene, row, std::move(loaded));
}

std::any RandomLoading(int system) {
    auto& s = FeatureEntry::services();
    return s.randomLoading ? s.randomLoading(system) : std::any{};
}
}  // namespace

FeatureEntry::Services& FeatureEntry::services() {
    if (!g_services) g_services = new Services();
    return *g_services;
}

void FeatureEntry::Reset() {
    delete g_services;
    g_services = nullptr;
}

void UGUIHelper::HandleEnterLottery() {
    std::any row = RandomLoading(4);
    Ports::Call(FetchCardLottery{[row] { LoadScene("Pumping card", row, [] { Ports::Call(OpenLotteryScreen{}); }); }});
}

void UGUIHelper::HandleEnterModel(int mapSceneId) {
    auto& s = FeatureEntry::services();
    int state = s.garageKitState ? s.garageKitState() : -1;
    if (state < 0) {
        if (s.showTextToast) s.showTextToast(7525);
        return;
    }
    LoadScene("Lead", RandomLoading(6), [mapSceneId] { Ports::Call(OpenFigureShelf{mapSceneId}); });
}

void UGUIHelper::HandleEnterDreamland() { Ports::Call(OpenDreamMain{1}); }

void UGUIHelper::HandleEnterDeepHyponsis() {
    Ports::Call(FetchCardGameInfo{[] { Ports::Call(OpenCardGameMain{}); }});
}

void UGUIHelper::HandleEnterRoom(int chrId, int mapSceneId) {
    Ports::Call(OpenPlayerRoom{chrId, mapSceneId});
}

void UGUIHelper::LoadSceneBehindLoading(const std::string& scene, int loadingSystem, std::function<void()> loaded) {
    LoadScene(scene, RandomLoading(loadingSystem), std::move(loaded));
}

void UGUIHelper::HandleEnterDeepDiving() { Ports::Call(OpenDeepDivingSection{}); }

void UGUIHelper::ShowReward(const std::vector<RewardItem>& items) {
    auto& s = FeatureEntry::services();
    if (s.showRewardBox) s.showRewardBox(items);
    else Engine::Log::Warn("UGUIHelper: no reward box");
}

void UGUIHelper::ShowRewardTips(const std::vector<RewardItem>& items) {
    auto& s = FeatureEntry::services();
    std::optional<RewardItemRow> firstCard;
    for (const RewardItem& item : items) {
        std::optional<RewardItemRow> row = s.itemRow ? s.itemRow(item.item_id) : std::nullopt;
        // An item without a row is shown as a plain reward: nothing is lost from the player's view.
        bool card = row && row->type == 1 && row->subtype == 1;
        if (card) {
            if (!firstCard) firstCard = row;
        } else if (s.showRewardToast) {
            s.showRewardToast(item);
        }
    }
    if (firstCard) Ports::Call(OpenNewCardUnlock{firstCard->effect_1});
}

void UGUIHelper::FinishArticle(int articleId) {
    auto& s = FeatureEntry::services();
    if (!s.readArticle) {
        Engine::Log::Warn("UGUIHelper: no article service");
        return;
    }
    s.readArticle(articleId, [articleId](int result) {
        if (result != 0) {
            UIMgr::ClosePanel("DreamArticlePanel", false);
            return;
        }
        auto& svc = FeatureEntry::services();
        if (!svc.finishArticle) return;
        svc.finishArticle(articleId, [](int finishResult) {
            auto& after = FeatureEntry::services();
            if (finishResult == 0 && after.requestGuideData) after.requestGuideData();
        });
    });
}

}  // namespace Norvane
