// What the main screen puts in front of the player on arrival: the message bar's gate, the main
// story's redirect into a character's room, the prompt to resume a deep dive, and the start-up
// pop-ups (seven-day sign-in, first top-up, new time-limited pack), which give way to guides.
#include "mainscreen/MainPanel.h"

#include "core/boot/GamePlayManager.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "mainscreen/EventRecords.h"
#include "mainscreen/MainScreenPorts.h"
#include "mainscreen/OpenFirstTopUp.h"
#include "mainscreen/MainScreenRequests.h"
#include "mainscreen/RechargeOffers.h"
#include "player/ArticleFacts.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/PGetMainSpId.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "tables/SPDialogueModel.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/LocalSaveTag.h"
#include "ui/resources/StaticDataManager.h"
#include "ui/widgets/RewardItem.h"
#include "ui/widgets/GuideRunning.h"

#include <memory>

namespace Norvane {

namespace {

EventRecords* Events() { return Ports::Get<EventRecords>(); }

std::shared_ptr<SprotoType::PlayerData> PlayerRecord() {
    PlayerInfoProxy* p = ProxyManager::GetProxy<PlayerInfoProxy>();
    return p ? p->playerInfo : nullptr;
}

// The loading screen is open and shown.
bool Loading() {
    UIPanel* panel = UIMgr::GetPanel<LoadingPanel>();
    return panel && panel->gameObject() && panel->gameObject()->activeInHierarchy();
}

}  // namespace

bool MainPanel::noPopup() {
    const bool value = noPopup_;
    noPopup_ = false;
    return value;
}

// ---- creation ----

void MainPanel::ArriveOnCreation() {
    StaticDataManager::MsgTopBarStatus() = 0;
    const GamePlayManager* gpm = GamePlayManager::Instance();
    if (gpm && gpm->ShowGuideTest) {
        Engine::Ref<MainPanel> self(this);
        MainScreenRequests::RequestGetMainSpId([self](const RecordPtr& reply) {
            if (MainPanel* p = self.Get()) p->OnReceivedMainSpId(reply);
        });
    } else {
        // Without guides no main-story request goes out, so nothing else would ever open the
        // message bar's gate before a room is entered.
        StaticDataManager::MsgTopBarStatus() = 1;
    }

    const auto record = PlayerRecord();
    const int reading = record ? record->reading_article_id() : 0;
    if (reading < 1) return;
    auto* articles = Ports::Get<ArticleFacts>();
    const auto article = articles ? articles->RecordOf(reading) : std::nullopt;
    if (!article) return;
    const bool scanBuff = article->scanBuff;
    MessageBox::Show("提示", "即将跳转到未完成的深潜",
                     [reading, scanBuff](MsgBoxBtnType) { Ports::Call(OpenUnfinishedArticle{reading, scanBuff}); });
}

void MainPanel::OnReceivedMainSpId(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetMainSpId::response>(reply);
    if (!rsp || rsp->result() != 0) {
        // The main story cannot say whether a scene waits: the screen settles all the same.
        StaticDataManager::MsgTopBarStatus() = 1;
        return;
    }
    if (rsp->sp_id() < 1) {
        StaticDataManager::MsgTopBarStatus() = 1;
        return;
    }
    const SPDialogue* row = SPDialogueModel::Instance().GetSPDialogueById(rsp->sp_id());
    if (!row || row->chr < 1) {
        Log("main-story dialogue " + std::to_string(rsp->sp_id()) + " names no character's room");
        return;
    }
    if (popupChain_) {
        StopCoroutine(popupChain_);
        popupChain_ = {};
    }
    StartCoroutine(DelayEnterPlayerRoom(Engine::Ref<MainPanel>(this), row->chr));
}

Engine::Routine MainPanel::DelayEnterPlayerRoom(Engine::Ref<MainPanel> self, int chr) {
    while (Loading()) co_await Engine::NextFrame();
    if (MainPanel* p = self.Get()) p->EnterPlayerRoom(chr);
}

// ---- start-up pop-ups ----

void MainPanel::StartPopups() {
    if (noPopup()) return;
    if (!gameObject()->activeInHierarchy()) return;
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player || player->GetLevel() <= 1) return;
    if (popupChain_) StopCoroutine(popupChain_);
    if (popupGuard_) StopCoroutine(popupGuard_);
    popupChain_ = StartCoroutine(StartCheckPopup());
    popupGuard_ = StartCoroutine(CheckStopPopup());
}

Engine::Routine MainPanel::StartCheckPopup() {
    while (Loading()) co_await Engine::WaitSeconds(0.5);
    co_await Engine::WaitSeconds(1);

    // A guide that runs (or starts between two pop-ups) ends the chain.
    if (GuideRunning::Now()) {
        popupChain_ = {};
        co_return;
    }
    if (auto signIn = Events() ? Events()->SignInCat() : nullptr; signIn && signIn->state() == 1) {
        auto closed = std::make_shared<bool>(false);
        if (Ports::Call(OpenSignInCat{signIn, [closed] { *closed = true; }}))
            while (!*closed) co_await Engine::WaitSeconds(1);
    }

    if (GuideRunning::Now()) {
        popupChain_ = {};
        co_return;
    }
    const auto record = PlayerRecord();
    const std::string marker = std::string(LocalSaveTag::HAD_SHOW_FIRST_RECHARGE) + (record ? record->open_id() : "");
    if (Engine::Preferences::GetInt(marker, 0) <= 0) {
        if (auto offer = Events() ? Events()->Record(kFirstRechargeActivity) : nullptr; offer && offer->state() >= 1) {
            // Marked first, so the offer is never shown twice to this account on this device.
            Engine::Preferences::SetInt(marker, 1);
            auto closed = std::make_shared<bool>(false);
            if (Ports::Call(OpenFirstTopUp{[closed] { *closed = true; }}))
                while (!*closed) co_await Engine::WaitSeconds(1);
        }
    }

    if (GuideRunning::Now()) {
        popupChain_ = {};
        co_return;
    }
    auto* offers = Ports::Get<RechargeOffers>();
    if (auto pack = offers ? offers->TimeLimitPack() : nullptr; pack && pack->state() >= 0 && pack->is_new() > 0) {
        offers->TimeLimitPackSeen();
        OpenTimePackage();
    }
    popupChain_ = {};
}

Engine::Routine MainPanel::CheckStopPopup() {
    for (;;) {
        if (GuideRunning::Now()) {
            Ports::Call(CloseSignInCat{});
            Ports::Call(CloseTopUpOffers{});
        }
        co_await Engine::WaitSeconds(1);
    }
}

}  // namespace Norvane
