/*
 * Runs the hub of the temple fair, reading what it displays from the record held by ActivityProxy.
 * InitUI finds the parts, starts the opening dialogue when the record asks for one and sets the
 * badges through UpdateInfo. A door button goes through EnterSubview, which plays the leaving
 * animation and schedules the activity screen on the hub's game object. NotifySubPanelClosed is
 * the way back: it reaches HideSubPanel, which plays the return animation and reads the badges
 * again. OnBack and OnClose both drop a scheduled opening.
 */
#include "festivals/temple/TemplePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/ActivityProxy.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(TemplePanel)

SprotoType::ActivityTempleData* TemplePanel::TempleData() {
    // The result is null both without the service and before a record exists, so callers must test
    // it. It is a plain pointer into a record the service owns; since a reply or push swaps that
    // record, fetch it again rather than keep it.
    ActivityProxy* service = ProxyManager::GetProxy<ActivityProxy>();
    return service ? service->GetTempleData().get() : nullptr;
}

void TemplePanel::NotifySubPanelClosed() {
    // An activity screen can close when the hub is already gone or being destroyed, and then there
    // is nothing to update.
    if (TemplePanel* hub = UIMgr::GetPanel<TemplePanel>(); hub && !hub->IsDestroyed()) hub->HideSubPanel();
}

void TemplePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<TemplePanelData>(data);
    if (!mData) mData = std::make_shared<TemplePanelData>();
    // The back button's callback holds a Ref rather than a bare pointer, and checks it before
    // calling OnBack.
    Engine::Ref<TemplePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                                    [self] {
                                                                        if (TemplePanel* p = self.Get()) p->OnBack();
                                                                    }),
                                                   transform());
    animator = gameObject()->GetComponent<Engine::Animator>();
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    riddle_ = PanelParts::Get<Engine::Button>(this, "riddle");
    signature_ = PanelParts::Get<Engine::Button>(this, "signature");
    latern_ = PanelParts::Get<Engine::Button>(this, "latern");
    shop_ = PanelParts::Get<Engine::Button>(this, "shop");
    riddle_hint_ = PanelParts::Get<Engine::Image>(this, "riddle/riddle_hint");
    signature_hint_ = PanelParts::Get<Engine::Image>(this, "signature/signature_hint");
    latern_hint_ = PanelParts::Get<Engine::Image>(this, "latern/latern_hint");
    proxy = ProxyManager::GetProxy<ActivityProxy>();

    // The opening dialogue plays until it has been seen once; a new record asking for it again
    // (replies and pushes replace the record whole) plays it again.
    if (const auto& record = proxy ? proxy->GetTempleData() : nullptr; record && record->first_spds_id() > 0) {
        auto dialogue = std::make_shared<StandingPicDialogPanelData>();
        dialogue->m_SPDialogMsgBody.Id = record->first_spds_id();
        // The callback marks the record that asked for the dialogue, not whichever one is held
        // when the dialogue ends. If that record has been replaced and freed meanwhile, lock()
        // gives null, nothing is written, and the newer record keeps its own request.
        std::weak_ptr<SprotoType::ActivityTempleData> seen = record;
        dialogue->EndingCallback = [seen](int) {
            if (auto r = seen.lock()) r->set_first_spds_id(-1);
        };
        UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, dialogue);
    }
    // Has to follow the proxy and badge lookups above, because UpdateInfo reads both.
    UpdateInfo();
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("init");
}

void TemplePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(help_.Get(), this, [this] { OnhelpClick(); });
    UIInput::AddOnClickEvent(riddle_.Get(), this, [this] { OnriddleClick(); });
    UIInput::AddOnClickEvent(signature_.Get(), this, [this] { OnsignatureClick(); });
    UIInput::AddOnClickEvent(latern_.Get(), this, [this] { OnlaternClick(); });
    UIInput::AddOnClickEvent(shop_.Get(), this, [this] { OnshopClick(); });
}

void TemplePanel::UpdateInfo() {
    // Without a record d is null and all three badges are hidden. The riddle badge needs enough
    // tries for one attempt: a count of 1 against a cost of 1 shows it, 0 against 1 hides it.
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    PanelParts::SetShown(riddle_hint_.Get(), d && d->riddle_count() >= d->riddle_consume());
    PanelParts::SetShown(signature_hint_.Get(), d && d->signin_ticket() > 0);
    PanelParts::SetShown(latern_hint_.Get(), d && d->is_free_lottery() > 0);
}

void TemplePanel::HideSubPanel() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("exit_subview");
    UpdateInfo();
}

void TemplePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    // With no record yet, the fixed event id 11001 stands in for the record's activity id.
    ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, d ? static_cast<int>(d->activity_id()) : kEventId);
}

void TemplePanel::OnBack() {
    // A door tapped just before leaves with the hub.
    Engine::KillDelayedTarget(gameObject());
    CloseSelf(true);
}

void TemplePanel::OnhelpClick() { TempleHelpPanel::Open(TempleHelpPanel::kHubHelp); }

void TemplePanel::EnterSubview(const std::string& screen) {
    // Tested before the trigger is set, so a door without a registered screen leaves the hub in
    // its normal pose instead of animating away to nothing.
    if (!PanelRegistry::Has(screen)) {
        // The fortune sticks and the coin shop come with the fair's goods.
        ShowLog(screen + " is not in this build");
        return;
    }
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("enter_subview");
    // The name is captured by value because the parameter is a reference that may be gone 0.33 s
    // later. Targeting the game object is what lets OnBack and OnClose cancel the opening.
    Engine::Delay(kEnterSeconds, [screen] { UIMgr::OpenPanel(screen, UILevel::Level2); },
                  Engine::DelayOptions().Target(gameObject()));
}

void TemplePanel::OnriddleClick() { EnterSubview("TempleRiddlePanel"); }
void TemplePanel::OnsignatureClick() { EnterSubview("TempleSignaturePanel"); }
void TemplePanel::OnlaternClick() { EnterSubview("TempleLaternPanel"); }
void TemplePanel::OnshopClick() { EnterSubview("TempleShopPanel"); }

void TemplePanel::OnClose() {
    UIPanel::OnClose();
    // Covers closings that do not pass through OnBack, for which a scheduled door would otherwise
    // still open its screen.
    Engine::KillDelayedTarget(gameObject());
    Engine::Tweens::KillTarget(gameObject());
}

void TemplePanel::ClearUIComponents() {
    // Only the part references are dropped here; mData and proxy keep their values.
    animator.Reset();
    help_.Reset();
    riddle_.Reset();
    signature_.Reset();
    latern_.Reset();
    shop_.Reset();
    riddle_hint_.Reset();
    signature_hint_.Reset();
    latern_hint_.Reset();
    commonInfo_.Reset();
}

Engine::Button* TemplePanel::help() const { return help_.Get(); }
Engine::Button* TemplePanel::riddle() const { return riddle_.Get(); }
Engine::Button* TemplePanel::signature() const { return signature_.Get(); }
Engine::Button* TemplePanel::latern() const { return latern_.Get(); }
Engine::Button* TemplePanel::shop() const { return shop_.Get(); }
Engine::Image* TemplePanel::riddle_hint() const { return riddle_hint_.Get(); }
Engine::Image* TemplePanel::signature_hint() const { return signature_hint_.Get(); }
Engine::Image* TemplePanel::latern_hint() const { return latern_hint_.Get(); }

void TemplePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

}  // namespace Norvane
