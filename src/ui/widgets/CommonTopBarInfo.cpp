/*
 * Fills the top bar from the player's data and turns taps and a left-edge swipe into calls on the
 * owning screen. Awake finds the parts, subscribes to player data updates and does the first
 * refresh; later updates come back through RefreshData. InitTopbar supplies the panel and the two
 * actions that the home button and the swipe use, so without it a swipe closes nothing. Update
 * carries one swipe across frames in isSlideRight_ and mouseDownPos_.
 */
#include "ui/widgets/CommonTopBarInfo.h"

#include "core/events/GameSystemEvents.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/InfoBarFacts.h"
#include "ui/widgets/TopUpScreen.h"
#include "ui/panels/PanelParts.h"

#include <string>
#include <string_view>

namespace Norvane {

namespace {

// The part at `path` when the template has it, else nullptr (nothing is made).
template <class T>
T* Placed(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace


// The Has check makes repeated calls harmless: the type is added under its name once.
void CommonTopBarInfo::RegisterType() {
    if (!Engine::ComponentTypes::Has(ComponentName)) Engine::ComponentTypes::Add<CommonTopBarInfo>(ComponentName);
}

// The strings are the keys under which the template's values reach the fields, so they have to
// match the templates.
void CommonTopBarInfo::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("canClickMoney", canClickMoney);
    visitor.Field("canClickDiamond", canClickDiamond);
    visitor.Field("canClickPower", canClickPower);
    visitor.Field("canSliderClose", canSliderClose);
}

void CommonTopBarInfo::Awake() {
    Engine::GameObject* root = gameObject();
    // The bar has the parts its template places; only the back button, which its screen binds,
    // is made where the template leaves it out. A count or a button made without a place or a
    // picture would be listed, but no finger could tap it.
    diamondBtn_ = Placed<Engine::Button>(root, "diamondBtn");
    moneyBtn_ = Placed<Engine::Button>(root, "moneyBtn");
    backBtn_ = PanelParts::Get<Engine::Button>(root, "backBtn");
    homeBtn_ = Placed<Engine::Button>(root, "homeBtn");
    diamondNum_ = Placed<Engine::Text>(root, "diamondNum");
    moneyNum_ = Placed<Engine::Text>(root, "moneyNum");
    // The subscription captures this, which is why OnDestroy clears it.
    subscriptions_.Listen(GameSystemEvents::OnPlayerDataUpdate, [this](int, const EventArgs&) { RefreshData(); });
    UIInput::AddOnClickEvent(moneyBtn_.Get(), this, [this] { OnMoneyBtnClick(); });
    UIInput::AddOnClickEvent(diamondBtn_.Get(), this, [this] { OnDiamondBtnClick(); });
    UIInput::AddOnClickEvent(homeBtn_.Get(), this, [this] { OnHomeBtnClick(); });
    // The "add" mark follows canClickDiamond, so it shows only where a tap on the diamonds can
    // open the top-up screen. It is set once here; changing the flag later does not update it.
    if (Engine::Button* diamond = diamondBtn_.Get())
        if (Engine::GameObject* add = PanelParts::Find<Engine::GameObject>(diamond->gameObject(), "add")) add->SetActive(canClickDiamond);
    // The event reports later changes only, so the counts are filled once here, after the text
    // parts have been found.
    RefreshData();
}

void CommonTopBarInfo::OnDestroy() { subscriptions_.Clear(); }

// With no port or no player the texts keep what they show. A bar whose template lacks one of the
// counts still updates the other.
void CommonTopBarInfo::RefreshData() {
    InfoBarFacts* facts = Ports::Get<InfoBarFacts>();
    std::optional<InfoBarPlayer> player = facts ? facts->Player() : std::nullopt;
    if (!player) return;
    if (Engine::Text* t = diamondNum_.Get()) t->SetText(std::to_string(player->diamond));
    if (Engine::Text* t = moneyNum_.Get()) t->SetText(std::to_string(player->gold));
}

// hasParentPanel_ records that a panel was given, because parentPanel_ alone reads null both for a
// bar without a panel and for one whose panel is gone. Update treats these two differently:
// without a panel the on-top check is skipped.
void CommonTopBarInfo::InitTopbar(UIPanel* panel, std::function<void()> closeAction, std::function<void()> backToMain) {
    parentPanel_ = panel;
    hasParentPanel_ = panel != nullptr;
    _closeAction = std::move(closeAction);
    _backToMain = std::move(backToMain);
}

// The screen's own action replaces the general way back to the main screen; the two never both
// run.
void CommonTopBarInfo::OnHomeBtnClick() {
    if (_backToMain) _backToMain();
    else UIMgr::BackToMain();
}

void CommonTopBarInfo::OnDiamondBtnClick() {
    if (!canClickDiamond) return;
    if (auto* topUp = Ports::Get<TopUpScreen>()) topUp->Open();
}

// Drops the part references but keeps the subscription and the actions. A later RefreshData then
// writes nothing, and a swipe no longer closes because backBtn_ is null.
void CommonTopBarInfo::Clear() {
    diamondBtn_ = nullptr;
    moneyBtn_ = nullptr;
    backBtn_ = nullptr;
    homeBtn_ = nullptr;
    diamondNum_ = nullptr;
    moneyNum_ = nullptr;
}

void CommonTopBarInfo::Update() {
    if (Engine::Input::GetMouseButtonDown(0)) {
        UIPanel* panel = parentPanel_.Get();
        // A screen that was set and is gone counts as not on top.
        const bool notTop = hasParentPanel_ && (!panel || !panel->IsTop());
        // The return also skips the release check below, so a press refused here cannot close the
        // screen in the same frame.
        if (GuideRunning::Now() || notTop || Engine::Input::touchCount() > 1) {
            isSlideRight_ = false;
            return;
        }
        mouseDownPos_ = Engine::Input::mousePosition();
        // Both bounds are exclusive: a press at x = 0 or x = 200 starts no swipe.
        isSlideRight_ = mouseDownPos_.x > 0 && mouseDownPos_.x < SwipeStartMax;
    } else if (Engine::Input::GetMouseButton(0)) {
        // Once dropped, tracking stays off until the next press, so going left of the start and
        // then far right does not close.
        if (isSlideRight_ && Engine::Input::mousePosition().x < mouseDownPos_.x) isSlideRight_ = false;
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        // For a press at x = 100, a release at 451 is 351 away and closes; at 450 it is exactly
        // 350 and does not.
        if (isSlideRight_ && Engine::Input::mousePosition().x - mouseDownPos_.x > SwipeMinDistance) {
            Engine::Button* back = backBtn_.Get();
            // The swipe stands in for the back button, so it works only while that button could be
            // used itself.
            if (back && back->gameObject()->activeInHierarchy() && back->enabled() && _closeAction) _closeAction();
        }
        isSlideRight_ = false;
    }
}

}  // namespace Norvane
