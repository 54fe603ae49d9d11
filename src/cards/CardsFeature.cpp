/*
 * Connects the card screens to the rest of the program through a single call to Install. It
 * declares the ports that card code uses, links the panel classes, registers view component types
 * under their names, and provides handlers for requests such as OpenCardSelection and
 * OpenClassicDraw. Code outside the cards therefore fills in a small request struct and needs no
 * panel header; the handler here turns it into panel data and opens the panel through UIMgr. The
 * handlers capture nothing and keep no state between calls, so whatever a request needs has to
 * travel in its fields.
 */
#include "cards/CardsFeature.h"

#include "cards/collection/Cards2dView.h"
#include "cards/collection/CloseFigureDetail.h"
#include "engine/ui/Button.h"
#include "engine/GameObject.h"
#include "guide/GuidePorts.h"
#include "mainscreen/MainScreenEntries.h"
#include "navigation/OpenDeepDivingChapters.h"
#include "ui/widgets/OpenStore.h"
#include "tables/ArticleAttrModel.h"

#include "cards/collection/CardDetatilDialogueBtn.h"
#include "cards/collection/CardGroupView.h"
#include "cards/collection/CardPanelCardBtnItem.h"
#include "cards/collection/CardPanelCharInfo.h"
#include "cards/collection/CardRoleView.h"
#include "cards/collection/CardTabView.h"
#include "cards/collection/CardView.h"
#include "cards/collection/Cards2dItemView.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/Cards3dItemView.h"
#include "cards/collection/Cards3dView.h"
#include "cards/collection/CardsDetailClickControl.h"
#include "cards/collection/CardsDetailItemView.h"
#include "cards/collection/CardsDetailPanel.h"
#include "cards/collection/CardsDetailRewardView.h"
#include "cards/collection/CardsDetailTopicView.h"
#include "cards/collection/CardsPanel.h"
#include "cards/collection/CardsSelectionPanel.h"
#include "cards/collection/CardsSimpleDetailPanel.h"
#include "cards/collection/CardsTitleItem.h"
#include "cards/collection/ExpBarController.h"
#include "cards/collection/NewCardUnlockPanel.h"
#include "cards/draw/DrawCardAwardView.h"
#include "cards/draw/DrawCardPanel.h"
#include "cards/draw/DrawCardPublicDetailView.h"
#include "cards/draw/DrawCardPublicPanel.h"
#include "cards/draw/DrawCardResultPanel.h"
#include "cards/lottery/CommonCardLottery.h"
#include "cards/lottery/DecomposeRewardBox.h"
#include "cards/lottery/DecomposeRewardItem.h"
#include "cards/lottery/GoodsPrices.h"
#include "cards/lottery/LotteryAnimatorCtrl.h"
#include "cards/lottery/LotteryCardDetail.h"
#include "cards/lottery/LotteryChooseSlot.h"
#include "cards/lottery/LotteryMsgBox.h"
#include "cards/lottery/LotteryNumberWheel.h"
#include "cards/lottery/LotteryPanel.h"
#include "cards/lottery/LotteryRecordItem.h"
#include "cards/lottery/LotteryRecordMsgInfo.h"
#include "cards/lottery/LotteryShareTo.h"
#include "cards/lottery/LotteryTagSlot.h"
#include "cards/lottery/LotteryTimeSetting.h"
#include "cards/lottery/LotteryUIPanel.h"

#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "navigation/OpenClassicDraw.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "engine/ComponentTypes.h"
#include "tables/DocModel.h"
#include "items/followups/NewCardUnlockPanelData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/RewardItem.h"
#include "ui/widgets/OpenLotteryScreen.h"
#include "ui/widgets/OpenNewCardUnlock.h"
#include "items/followups/ItemFollowUps.h"
#include "items/followups/DrawCardResultPanelData.h"

namespace Norvane {
// Work falls into two phases. Install itself only registers, and no panel is opened by it
// directly; the lambda bodies run later, when a request arrives. A handler may therefore rely on
// component types that are registered further down in this method.
void CardsFeature::Install() {
    // Use names a request that card code sends, while ProvideEntry below supplies the answer to
    // one that it receives. Both carry the feature name "cards", so a new port added here should
    // repeat that same name.
    Ports::Use<OpenStore>("cards");
    Ports::Use<GoodsPrices>("cards");  // the lottery's and the classic draw's purchase boxes
    Ports::Use<OpenDeepDivingChapters>("cards");  // the card detail's chapter
    Ports::Use<CloseFigureDetail>("cards");        // the card detail opened over the figure detail
    // The guide's unlock pop-up draws a story card on its tile.
    Ports::ProvideEntry<GuideShowStoryCard>("cards", [](const GuideShowStoryCard& a) {
        // Without a tile there is nothing to draw on, so the request ends quietly.
        if (!a.tile) return;
        // An existing view is looked for first, because the same tile can be handed in again. A
        // plain AddComponent would stack a second Cards2dView on it with each request.
        Cards2dView* face = a.tile->GetComponent<Cards2dView>();
        if (!face) face = a.tile->AddComponent<Cards2dView>();
        // Init comes before the button is touched, so that the lock on tapping is the last word on
        // the button's state. The null test covers a view that has no button.
        face->Init(ArticleAttrModel::Instance().GetArticleAttrById(a.articleAttrId), a.panel);
        // The card is a picture here: a tap anywhere on the pop-up closes it.
        if (face->button) face->button->SetInteractable(false);
    });
    NORVANE_LINK_PANEL(CardsSelectionPanel);
    // The request carries nothing the handler reads, which is why its parameter has no name.
    Ports::ProvideEntry<OpenCardSelection>("cards", [](const OpenCardSelection&) {
        UIMgr::OpenPanel<CardsSelectionPanel>(UILevel::Level1, {}, {}, {}, true);
    });
    NORVANE_LINK_PANEL(CardsPanel);
    NORVANE_LINK_PANEL(CardsDetailPanel);
    NORVANE_LINK_PANEL(CardsSimpleDetailPanel);
    NORVANE_LINK_PANEL(NewCardUnlockPanel);
    // The reward box's follow-up: the new story card.
    Ports::ProvideEntry<OpenCardUnlocked>("cards", [](const OpenCardUnlocked& a) {
        // The data arrives ready made and is passed on as it is, at the AlwayTop level.
        // OpenNewCardUnlock further down opens the same panel class at Level2 from a bare card id,
        // so a change to NewCardUnlockPanel affects both routes.
        NewCardUnlockPanel* panel = UIMgr::OpenPanel<NewCardUnlockPanel>(UILevel::AlwayTop, a.data, false);
        // The callback is optional. It runs within the same call, after OpenPanel has returned,
        // and gives the sender the panel pointer it could not otherwise obtain from a request.
        if (a.opened) a.opened(panel);
    });
    // Each type is registered under the string that templates use to name it, so a new view used
    // by a template needs its own line here. AddIfMissing leaves a type that is already present
    // alone, which lets these lines run again without a second registration.
    Engine::ComponentTypes::AddIfMissing<Cards2dView>(Cards2dView::TypeName);
    Engine::ComponentTypes::AddIfMissing<Cards2dItemView>(Cards2dItemView::TypeName);
    Engine::ComponentTypes::AddIfMissing<Cards3dView>(Cards3dView::TypeName);
    Engine::ComponentTypes::AddIfMissing<Cards3dItemView>(Cards3dItemView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardView>(CardView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardGroupView>(CardGroupView::TypeName);
    Engine::ComponentTypes::AddIfMissing<ExpBarController>(ExpBarController::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardsDetailItemView>(CardsDetailItemView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardsDetailRewardView>(CardsDetailRewardView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardsDetailTopicView>(CardsDetailTopicView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardsDetailClickControl>(CardsDetailClickControl::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardDetatilDialogueBtn>(CardDetatilDialogueBtn::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardPanelCharInfo>(CardPanelCharInfo::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardRoleView>(CardRoleView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardTabView>(CardTabView::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardsTitleItem>(CardsTitleItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<CardPanelCardBtnItem>(CardPanelCardBtnItem::TypeName);
    // The classic draw, opened by the jump hub with the server's counters and the pool to show.
    NORVANE_LINK_PANEL(DrawCardPanel);
    NORVANE_LINK_PANEL(DrawCardResultPanel);
    // The cards a composition in the bag made.
    Ports::ProvideEntry<OpenComposedCards>("cards", [](const OpenComposedCards& a) {
        UIMgr::OpenPanel<DrawCardResultPanel>(UILevel::Level2, a.data, true);
    });
    NORVANE_LINK_PANEL(DrawCardPublicPanel);
    Engine::ComponentTypes::AddIfMissing<DrawCardAwardView>(DrawCardAwardView::TypeName);
    Engine::ComponentTypes::AddIfMissing<DrawCardPublicDetailView>(DrawCardPublicDetailView::TypeName);
    Ports::ProvideEntry<OpenClassicDraw>("cards", [](const OpenClassicDraw& a) {
        // The panel data is held by a shared pointer, so it can outlive this handler, whose
        // request is only a reference. Two fields are filled, the counters and the pool id; the
        // others keep the defaults of DrawCardPanelData.
        auto open = std::make_shared<DrawCardPanelData>();
        open->lotteryTimesDatas = a.counters;
        open->jumpId = a.poolId;
        UIMgr::OpenPanel<DrawCardPanel>(UILevel::Level1, open);
    });
    // The timed lottery: the scene's screen, controller and widgets, and its family of requests.
    NORVANE_LINK_PANEL(LotteryUIPanel);
    // LotteryPanel registers under NAME, where the other types in this method use TypeName.
    Engine::ComponentTypes::AddIfMissing<LotteryPanel>(LotteryPanel::NAME);
    Engine::ComponentTypes::AddIfMissing<LotteryAnimatorCtrl>(LotteryAnimatorCtrl::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryTagSlot>(LotteryTagSlot::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryChooseSlot>(LotteryChooseSlot::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryMsgBox>(LotteryMsgBox::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryRecordMsgInfo>(LotteryRecordMsgInfo::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryRecordItem>(LotteryRecordItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryShareTo>(LotteryShareTo::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryCardDetail>(LotteryCardDetail::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryNumberWheel>(LotteryNumberWheel::TypeName);
    Engine::ComponentTypes::AddIfMissing<LotteryTimeSetting>(LotteryTimeSetting::TypeName);
    Engine::ComponentTypes::AddIfMissing<DecomposeRewardBox>(DecomposeRewardBox::TypeName);
    Engine::ComponentTypes::AddIfMissing<DecomposeRewardItem>(DecomposeRewardItem::TypeName);
    CommonCardLottery::Install();
    // The lottery entries load the scene, then open its companion and the scene's screen.
    Ports::ProvideEntry<OpenLotteryScreen>("cards", [](const OpenLotteryScreen&) {
        // The companion panel is opened through UIMgr with no data. LotteryPanel is reached
        // differently: it is a component held by the scene, so it is asked for through Instance()
        // and opened by its own OpenPanel.
        UIMgr::OpenPanel<LotteryUIPanel>(UILevel::Level1, nullptr, false);
        // Instance() can be null when the scene holds no such component, so it is tested before
        // use. The log entry then names the scene that was expected to hold it.
        if (LotteryPanel* panel = LotteryPanel::Instance()) panel->OpenPanel({});
        else Engine::Log::Error("[ LotteryUIPanel:]the scene {} holds no lottery screen", LotteryPanel::kScene);
    });
    // The reward toasts open the new-card pop-up for the first card among the rewards.
    Ports::ProvideEntry<OpenNewCardUnlock>("cards", [](const OpenNewCardUnlock& a) {
        // The sender has already chosen the card, and this handler passes on that one id without
        // looking at a reward list. The rest of NewCardUnlockPanelData stays at its defaults.
        auto open = std::make_shared<NewCardUnlockPanelData>();
        open->id = a.cardId;
        UIMgr::OpenPanel<NewCardUnlockPanel>(UILevel::Level2, open);
    });
}

}  // namespace Norvane
