/*
 * Runs the reduced room screen: it decides whether the character figure is visible, tells the
 * player when the character is away and locks the screen during certain guide steps. InitUI stores
 * the data and finds the parts that RegisterUIEvent and OnShow then use. OnShow sets cp_state,
 * which both the away message and CharacterAway go by. The figure belongs to the current
 * PlayerDoor, so that part of OnShow is skipped when there is no door.
 */
#include "rooms/NRoomPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "rooms/PlayerDoor.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/GuideActionModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

// HandleGuideStart locks on these ids and HandleGuideStepOver unlocks on the same ones; sharing
// this test keeps each lock paired with its release.
bool IsLockAction(int id) { return id == 40004 || id == 240004 || id == 340004 || id == 380004; }
bool IsRoomCharacterAction(int id) { return id == 1000001 || id == 1100001; }

}  // namespace

// Shared by all instances: OnShow sets it and OnBeforeDestroy puts it back to 0. The value 2 means
// the character is away.
int NRoomPanel::cp_state = 0;

void NRoomPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<NRoomPanelData>(data);
    // An empty record replaces a missing one, because OnShow and HandleGuideStart dereference
    // characterInfo without a check.
    if (!mData->characterInfo) mData->characterInfo = std::make_shared<SprotoType::CharacterData>();
    Engine::GameObject* root = gameObject();
    sliderCameraArea = PanelParts::Get<Engine::GameObject>(root, "sliderCameraArea");
    btnGroup = PanelParts::Get<Engine::GameObject>(root, "btnGroup");
    topRoot = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    startChatBtn = PanelParts::Get<Engine::Button>(root, "startChatBtn");
    blackMask = PanelParts::Get<Engine::Image>(root, "blackMask");
    leaveTipsRoot = PanelParts::Get<Engine::GameObject>(root, "leaveTipsRoot");
    // Looked up below leaveTipsRoot, not below the panel, so that lookup has to come first.
    leaveTips = PanelParts::Get<Engine::Text>(leaveTipsRoot.Get(), "leaveTips");
    if (Engine::GameObject* slider = sliderCameraArea.Get()) slider->SetActive(false);
    if (CommonTopBarInfo* bar = topRoot.Get()) bar->InitTopbar(this, nullptr, nullptr);
}

void NRoomPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get())
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { OnBackBtnClick(); });
    subscriptions_.Listen<&RoomPanelBase::OnRoomItemClick>(GameSystemEvents::OnRoomItemClick, this);
    subscriptions_.Listen(GameSystemEvents::OnRoomItemDataUpdate, [](int, const EventArgs&) {});
    subscriptions_.Listen(GameSystemEvents::OnCharacterTrigger, [](int, const EventArgs&) {});
    subscriptions_.Listen(GameSystemEvents::OnRoomChatTrigger, [](int, const EventArgs&) {});
}

void NRoomPanel::SetStartInteraction(bool locked) {
    RoomPanelBase::SetStartInteraction(locked);
    if (Engine::GameObject* group = btnGroup.Get()) group->SetActive(!locked);
}

void NRoomPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (Engine::Image* mask = blackMask.Get()) {
        Engine::Color c = mask->color();
        c.a = 0;
        mask->SetColor(c);
        mask->gameObject()->SetActive(false);
    }
    const auto& character = *mData->characterInfo;
    // An away event forces 2 whatever the character data says. The value is set before the event
    // is sent, so listeners already see the new state.
    cp_state = mData->roomEvent.event_type == PlayerEnterRoomEvent::kCharacterAway ? 2 : character.cp_state();
    QEventSystem::SendEvent(GameSystemEvents::OnRoomItemDataUpdate, {});

    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const int level = player ? player->GetLevel() : 0;
    const ConstDataModel& constants = ConstDataModel::Instance();
    // The level must be strictly above the first constant, and then either the state is 1 or the
    // level equals the second constant exactly. If the constants were 10 and 12, level 10 would
    // hide the figure, 11 and 13 would show it only in state 1, and 12 would show it in any state.
    // Without a player proxy the level counts as 0.
    const bool shown = level > constants.GetIntById(kMinLevelConst) &&
                       (character.state() == 1 || level == constants.GetIntById(kShownLevelConst));
    if (PlayerDoor* door = PlayerDoor::Instance()) {
        door->SetCharacterActive(shown);
        Engine::GameObject* figure = door->Character.Get();
        // A draw of 49 or less fades the figure in from transparent over one second; otherwise it
        // is simply there.
        if (shown && figure && Engine::Random::Range(0, 100) <= 49)
            if (auto* picture = figure->GetComponent<Engine::Image>()) {
                picture->SetColor(Engine::Color{1, 1, 1, 0});
                Engine::UiTweens::ColorTo(picture, Engine::Color::white(), 1.0f).SetId("ChrN").SetTarget(picture);
            }
    }

    if (Engine::GameObject* tips = leaveTipsRoot.Get()) tips->SetActive(false);
    if (cp_state == 2) {
        const Norvane::Character* row = CharacterModel::Instance().GetCharacterById(character.id());
        const std::string name = row ? row->name : std::string();
        // The panel may be gone when the box is answered, so the callback holds a Ref and checks
        // it instead of using this.
        Engine::Ref<NRoomPanel> self(this);
        MessageBox::Show(StringHelper::Fmt("{0}似乎不在房间。好像是在后花园？", {name}), [self, name](MsgBoxBtnType) {
            NRoomPanel* panel = self.Get();
            if (!panel) return;
            if (Engine::GameObject* tips = panel->leaveTipsRoot.Get()) tips->SetActive(true);
            if (Engine::Text* text = panel->leaveTips.Get()) text->SetText(StringHelper::Fmt("{0}现在不在房间", {name}));
        });
    }
}

// The tap is dropped while StartInteraction() is true. An exit callback replaces the default way
// out entirely: neither CloseSelf nor the load of Main runs here, so leaving the room is then up
// to the callback.
void NRoomPanel::OnBackBtnClick() {
    if (StartInteraction()) return;
    if (mData->exitRoomCallback) {
        mData->exitRoomCallback();
        return;
    }
    CloseSelf(false);
    Engine::SceneManager::LoadScene("Main");
}

bool NRoomPanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    if (!step) return true;
    if (IsRoomCharacterAction(step->id)) {
        int chr = 0;
        // With character id 8, the text "8" gives true, while "7" or text that is not a number
        // gives false.
        return StringHelper2::TryParseInt(step->actionData, chr) && chr == mData->characterInfo->id();
    }
    if (IsLockAction(step->id)) SetStartInteraction(true);
    return true;
}

bool NRoomPanel::HandleGuideStepOver(const GuideAction* action) {
    const GuideAction* step = action;
    if (step && IsLockAction(step->id)) SetStartInteraction(false);
    return true;
}

void NRoomPanel::OnBeforeDestroy() {
    cp_state = 0;
    UIPanel::OnBeforeDestroy();
    // The fade acts on the door's picture, not on a part of this panel, so it is ended explicitly
    // by its id.
    Engine::Tweens::Kill("ChrN");
}

void NRoomPanel::ClearUIComponents() {
    sliderCameraArea = nullptr;
    btnGroup = nullptr;
    topRoot = nullptr;
    startChatBtn = nullptr;
    blackMask = nullptr;
    leaveTipsRoot = nullptr;
    leaveTips = nullptr;
}

NORVANE_REGISTER_PANEL(NRoomPanel)

}  // namespace Norvane
