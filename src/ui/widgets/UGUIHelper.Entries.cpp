// The feature entries and reward display of UGUIHelper, built on the ports the features above
// the UI layer provide.
#include "engine/Log.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/widgets/ArticleFinish.h"
#include "ui/widgets/FetchCardGameInfo.h"
#include "ui/widgets/FetchCardLottery.h"
#include "ui/widgets/FigureCollectionLock.h"
#include "ui/widgets/LoadingScreen.h"
#include "ui/widgets/OpenCardGameMain.h"
#include "ui/widgets/OpenDeepDivingSection.h"
#include "ui/widgets/OpenDreamMain.h"
#include "ui/widgets/OpenFigureShelf.h"
#include "ui/widgets/OpenLotteryScreen.h"
#include "ui/widgets/OpenNewCardUnlock.h"
#include "ui/widgets/OpenPlayerRoom.h"
#include "ui/widgets/RefetchGuideData.h"
#include "ui/widgets/RewardDisplay.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {

namespace {
constexpr int kFiguresLockedText = 7525;

// Returns null when nobody provides the LoadingScreen port. A null row is still valid further on
// and leaves the picture to the loading screen.
std::shared_ptr<LoadingRow> RandomLoading(int system) {
    auto* screen = Ports::Get<LoadingScreen>();
    return screen ? screen->RandomRow(system) : nullptr;
}
}  // namespace

void UGUIHelper::LoadSceneBehindLoading(const std::string& scene, std::shared_ptr<LoadingRow> row,
                                        std::function<void()> loaded) {
    auto* screen = Ports::Get<LoadingScreen>();
    if (!screen) {
        Engine::Log::Warn("UGUIHelper: no loading screen for scene {}", scene);
        return;
    }
    screen->Open(scene, std::move(row), std::move(loaded));
}

void UGUIHelper::LoadSceneBehindLoading(const std::string& scene, int loadingSystem, std::function<void()> loaded) {
    LoadSceneBehindLoading(scene, RandomLoading(loadingSystem), std::move(loaded));
}

void UGUIHelper::HandleEnterLottery() {
    // The picture is drawn before the fetch and captured by value, so the row stays alive until
    // the fetch calls back. The order is fetch, scene load, lottery screen, where each later step
    // starts from the callback of the one before.
    std::shared_ptr<LoadingRow> row = RandomLoading(4);
    Ports::Call(FetchCardLottery{[row] {
        LoadSceneBehindLoading("Pumping card", row, [] { Ports::Call(OpenLotteryScreen{}); });
    }});
}

void UGUIHelper::HandleEnterModel(int mapSceneId) {
    auto* lock = Ports::Get<FigureCollectionLock>();
    // A missing port counts as locked, as does a negative state; zero and above let the player in.
    if (!lock || lock->State() < 0) {
        MessageTips::Show(kFiguresLockedText);
        return;
    }
    LoadSceneBehindLoading("Lead", 6, [mapSceneId] { Ports::Call(OpenFigureShelf{mapSceneId}); });
}

void UGUIHelper::HandleEnterDreamland() { Ports::Call(OpenDreamMain{1}); }

void UGUIHelper::HandleEnterDeepHyponsis() {
    // The main screen opens from the fetch's callback, so not before the fetch has reported back.
    Ports::Call(FetchCardGameInfo{[] { Ports::Call(OpenCardGameMain{}); }});
}

void UGUIHelper::HandleEnterRoom(int chrId, int mapSceneId) {
    Ports::Call(OpenPlayerRoom{chrId, mapSceneId});
}

void UGUIHelper::HandleEnterDeepDiving() { Ports::Call(OpenDeepDivingSection{}); }

void UGUIHelper::ShowReward(const std::vector<RewardItem>& items) {
    if (auto* display = Ports::Get<RewardDisplay>()) display->ShowBox(items);
    else Engine::Log::Warn("UGUIHelper: no reward box");
}

void UGUIHelper::ShowRewardTips(const std::vector<RewardItem>& items) {
    auto* display = Ports::Get<RewardDisplay>();
    if (!display) {
        Engine::Log::Warn("UGUIHelper: no reward toasts for {} items", items.size());
        return;
    }
    // Cards are rows with type 1 and subtype 1, and they get no toast. For a plain item, a card
    // and another plain item, the loop shows two toasts, then the unlock screen opens with the
    // card's effect_1.
    std::optional<RewardItemRow> firstCard;
    for (const RewardItem& item : items) {
        std::optional<RewardItemRow> row = display->Row(item.item_id);
        // An item without a row is shown as a plain reward: nothing is lost from the player's view.
        bool card = row && row->type == 1 && row->subtype == 1;
        if (card) {
            // With two cards in the list the first one's row stays; the later one does not replace
            // it.
            if (!firstCard) firstCard = row;
        } else {
            display->ShowToast(item);
        }
    }
    if (firstCard) Ports::Call(OpenNewCardUnlock{firstCard->effect_1});
}

void UGUIHelper::FinishArticle(int articleId) {
    auto* article = Ports::Get<ArticleFinish>();
    if (!article) {
        Engine::Log::Warn("UGUIHelper: no article service");
        return;
    }
    // Reading comes first, then finishing, then refetching the guide data, and each later step
    // needs a zero result from the one before. A failed read closes the reader instead.
    article->Read(articleId, [articleId](int result) {
        // The port is looked up again because its provider may be gone when the answer arrives,
        // which would leave the outer pointer dangling.
        auto* after = Ports::Get<ArticleFinish>();
        if (!after) return;
        if (result != 0) {
            after->CloseReader();
            return;
        }
        after->Finish(articleId, [](int finishResult) {
            if (finishResult == 0) Ports::Call(RefetchGuideData{});
        });
    });
}

}  // namespace Norvane
