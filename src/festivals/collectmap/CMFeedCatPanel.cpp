/*
 * Lets the player feed the cat once or five times and closes after showing the result. Both feed
 * buttons lead to Feed, which checks the fish count and either offers the shop or sends the
 * request under a raised mask. A successful reply starts an effect, an animation and a spoken tip,
 * and a delayed call then closes the panel and hands the map id to the opener's callback. Replies
 * arrive later, so they check a liveness token before touching the panel. DrawingMapData is
 * refreshed on show and on each data update event.
 */
#include "festivals/collectmap/CMFeedCatPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "festivals/ActivityDrawingMapModel.h"
#include "festivals/CollectMapEvent.h"
#include "festivals/collectmap/CollectMapRewardPanel.h"
#include "festivals/collectmap/CollectMapShopPanel.h"
#include "navigation/GameActivityProxy.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(CMFeedCatPanel)

void CMFeedCatPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void CMFeedCatPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CMFeedCatPanelData>(data);
    if (!mData) mData = std::make_shared<CMFeedCatPanelData>();
    activityProxy = ProxyManager::GetProxy<GameActivityProxy>();
    backBtn_ = PanelParts::Get<Engine::Button>(this, "backBtn");
    feed1Btn_ = PanelParts::Get<Engine::Button>(this, "feed1Btn");
    feed5Btn_ = PanelParts::Get<Engine::Button>(this, "feed5Btn");
    helpTipsBtn_ = PanelParts::Get<Engine::Button>(this, "helpTipsBtn");
    fishCount_ = PanelParts::Get<Engine::Text>(this, "fishCount");
    rewardTips_ = PanelParts::Get<Engine::Text>(this, "rewardTips");
    talkpop_ = PanelParts::Get<Engine::GameObject>(this, "talkpop", PanelParts::kHidden);
    talkDesc_ = PanelParts::Get<Engine::Text>(this, "talkpop/talkDesc");
    other_ = PanelParts::Get<Engine::CanvasGroup>(this, "other");
    fish1_ = PanelParts::Get<Engine::GameObject>(this, "fish1");
    fish2_ = PanelParts::Get<Engine::GameObject>(this, "fish2");
    PanelParts::Get<Engine::GameObject>(this, "jixiangwu");
    mask_ = PanelParts::Get<Engine::GameObject>(this, "mask", PanelParts::kHidden);
    // Added here if the object has none, so that Feed can find an animator to play on.
    gameObject()->GetOrAddComponent<Engine::Animator>();
    // The effects hang under the fish parts, so fish1_ and fish2_ must have been looked up by this
    // point.
    effect1_ = UIEffects::AddEffect("Effect_Feedcat01", fish1_->transform(), this);
    effect2_ = UIEffects::AddEffect("Effect_Feedcat02", fish2_->transform(), this);
    // Both effects stay hidden until a successful feed shows the one that fits its type.
    PanelParts::SetShown(effect1_.Get(), false);
    PanelParts::SetShown(effect2_.Get(), false);
}

void CMFeedCatPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickEvent(feed1Btn_.Get(), this, [this] { OnFeed1BtnClick(); });
    UIInput::AddOnClickEvent(feed5Btn_.Get(), this, [this] { OnFeed5BtnClick(); });
    UIInput::AddOnClickEvent(helpTipsBtn_.Get(), this, [this] { OnHelpBtnClick(); });
    subscriptions_.Listen<&CMFeedCatPanel::OnDrawingMapDataUpdate>(GameSystemEvents::OnDrawingMapDataUpdate, this);
}

void CMFeedCatPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    CollectMapEvent* family = CollectMapEvent::Current();
    DrawingMapData = family ? family->GetDrawingMapData() : nullptr;
    // Without map data both texts keep what they had. The guarantee line is written only while
    // insurance_state is 0: with 3 left_insurance_times the document text is formatted with 3, and
    // in another state the line is emptied.
    if (DrawingMapData) {
        PanelParts::SetText(rewardTips_.Get(),
                            DrawingMapData->insurance_state() == 0
                                ? DocModel::Instance().GetDocFormatById(kDocGuarantee, DrawingMapData->left_insurance_times())
                                : std::string());
        // The fish shown to the player are the cookie_count of the map data, the same number Feed
        // checks.
        PanelParts::SetText(fishCount_.Get(), std::to_string(DrawingMapData->cookie_count()));
    }
    if (other_) other_->SetAlpha(1.0f);
    // A successful feed closes the panel with the talk bubble and the mask still shown, so a new
    // show has to hide them first.
    PanelParts::SetShown(talkpop_.Get(), false);
    PanelParts::SetShown(mask_.Get(), false);
}

void CMFeedCatPanel::ClearUIComponents() {
    for (auto* b : {&backBtn_, &feed1Btn_, &feed5Btn_, &helpTipsBtn_}) b->Reset();
    for (auto* t : {&fishCount_, &rewardTips_, &talkDesc_}) t->Reset();
    for (auto* g : {&talkpop_, &mask_, &fish1_, &fish2_}) g->Reset();
    other_.Reset();
}

void CMFeedCatPanel::OnDrawingMapDataUpdate(int, const EventArgs&) {
    CollectMapEvent* family = CollectMapEvent::Current();
    // The data is fetched again instead of reusing the pointer from OnShow, which may no longer be
    // the current one. If there is none, the old number stays on screen.
    DrawingMapData = family ? family->GetDrawingMapData() : nullptr;
    if (DrawingMapData) PanelParts::SetText(fishCount_.Get(), std::to_string(DrawingMapData->cookie_count()));
}

void CMFeedCatPanel::OnBackBtnClick() { CloseSelf(); }

void CMFeedCatPanel::OnHelpBtnClick() { UIMgr::OpenPanel<CollectMapRewardPanel>(UILevel::Level2); }

// The type tells the event which feed to perform, and the number is used only for the local check,
// so the two arguments must be changed together.
void CMFeedCatPanel::OnFeed1BtnClick() { Feed(CollectMapEvent::kFeedOnce, 1); }
void CMFeedCatPanel::OnFeed5BtnClick() { Feed(CollectMapEvent::kFeedFiveTimes, 5); }

void CMFeedCatPanel::Feed(int type, int fishNeeded) {
    CollectMapEvent* family = CollectMapEvent::Current();
    if (!family || !family->GetDrawingMapData()) return;
    // Taken before anything asynchronous starts and copied into the callbacks, which may run after
    // the panel is gone and must ask it before using this.
    const Engine::Liveness::Token alive = liveness_.Handle();
    // With 4 fish a single feed goes through, but the fivefold feed ends in the shop offer;
    // exactly 5 is enough.
    if (family->GetDrawingMapData()->cookie_count() < fishNeeded) {
        const DocModel& docs = DocModel::Instance();
        MessageBox::ShowWithCancel("", docs.GetDocContentById(kDocFewFish), docs.GetDocContentById(kDocToShop), {},
                                   [this, alive](MsgBoxBtnType button) {
                                       if (button != MsgBoxBtnType::OK) return;
                                       // Only closing depends on the panel being alive. The shop
                                       // is opened either way, and its callback captures nothing
                                       // from this panel.
                                       if (alive.Alive()) CloseSelf();
                                       // The event is looked up again because it may have ended
                                       // while the message box was open.
                                       if (CollectMapEvent* now = CollectMapEvent::Current())
                                           now->RequestCMShopData([](const CollectMapEvent::Goods& goods) {
                                               auto data = std::make_shared<CollectMapShopPanelData>();
                                               data->data = goods;
                                               UIMgr::OpenPanel<CollectMapShopPanel>(UILevel::Level2, data);
                                           });
                                   });
        return;
    }
    // Raised before the request leaves. A failed reply lowers it so the player can try again,
    // while after a success it stays up until the panel closes.
    PanelParts::SetShown(mask_.Get(), true);
    family->RequestFeedCat(type, [this, alive, type](bool ok, int mapId) {
        if (!alive.Alive()) return;
        if (!ok) {
            PanelParts::SetShown(mask_.Get(), false);
            return;
        }
        const bool once = type == CollectMapEvent::kFeedOnce;
        PanelParts::SetShown(once ? effect1_.Get() : effect2_.Get(), true);
        if (auto* animator = gameObject()->GetComponent<Engine::Animator>())
            animator->Play(once ? "Anim_Feedcat01" : "Anim_Feedcat02");
        PanelParts::SetShown(talkpop_.Get(), true);
        // The tip is drawn at random from those for the map id in the reply, so it cannot be
        // chosen before the reply arrives.
        PanelParts::SetText(talkDesc_.Get(), DocModel::Instance().GetDocContentById(
                                                 ActivityDrawingMapModel::Instance().GetRandomCatTips(mapId)));
        // Runs after the bubble is shown and its text set, so that the layout is computed with the
        // new content.
        UIChildren::FixLayoutGroup(gameObject());
        // The delay is unscaled, so slowing or pausing game time does not hold the panel open.
        Engine::Delay(
            kCloseSeconds,
            [this, alive, mapId] {
                if (!alive.Alive()) return;
                // Copied to a local before CloseSelf, since closing may destroy the panel and
                // mData with it. The callback runs last, once the close has been requested, and
                // uses only this copy and the captured mapId.
                auto callback = mData ? mData->feedCallback : nullptr;
                CloseSelf();
                if (callback) callback(mapId);
            },
            Engine::DelayOptions().Unscaled().Target(this));
    });
}

}  // namespace Norvane
