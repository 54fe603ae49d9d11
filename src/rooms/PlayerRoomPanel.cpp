/*
 * Lays the controls of a character's room over its scene and routes each tap to a dialogue,
 * another feature or the way out. InitUI finds the parts and starts the sound, RegisterUIEvent
 * connects taps and events, and OnShow settles cp_state and then sends the event that makes
 * RefreshRoomItem fill the object bar. Two shared states steer the rest: cp_state, where 2 means
 * away, and the interaction lock, which hides the bars while a greeting or a guide step runs. Code
 * that takes the lock must release it, because the back button is hidden along with the bars.
 */
#include "rooms/PlayerRoomPanel.h"

#include "bonds/BondsFeature.h"
#include "chat/ChatFeature.h"
#include "core/events/GameSystemEvents.h"
#include "core/platform/AndroidMgr.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "dating/DatingFeature.h"
#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "engine/Random.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "navigation/BackgroundDragUI.h"
#include "rooms/PlayerDoor.h"
#include "rooms/RoomGoodsModel.h"
#include "rooms/RoomItem.h"
#include "rooms/RoomProxy.h"
#include "rooms/RoomDialogue.h"
#include "rooms/SentenceDocModel.h"
#include "tables/CharacterModel.h"
#include "tables/GuideActionModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {
namespace {

// The black cover takes this long to close, and OnBackBtnClick waits just as long before it
// removes the room, so the two uses must stay equal.
constexpr float kLeaveFade = 0.6f;
constexpr float kLeaveStay = 0.2f;
constexpr float kMaskFade = 0.3f;

// The guide steps that hold the room locked while they run. HandleGuideStart and
// HandleGuideStepOver both ask here, so an id added to the list is locked and unlocked as a pair.
bool IsLockAction(int id) { return id == 40004 || id == 240003 || id == 340003 || id == 380003; }
// Steps tied to one character's room; their actionData carries the character id that
// HandleGuideStart compares.
bool IsRoomCharacterAction(int id) { return id == 1000001 || id == 1100001; }

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Zooms onto the target when the door can, else goes on at once.
void ZoomOr(Engine::GameObject* target, std::function<void()> then) {
    // Without a door or its dragUI the callback runs inside this call, so callers must have their
    // state ready before calling.
    PlayerDoor* door = PlayerDoor::Instance();
    if (door && door->dragUI) door->ZoomToTargetArea(target, std::move(then));
    else then();
}
void RecoverOr(std::function<void()> then) {
    PlayerDoor* door = PlayerDoor::Instance();
    if (door && door->dragUI) door->RecoveryCameraArea(std::move(then));
    else then();
}

}  // namespace

// One value for the class, not per screen: OnShow writes it and OnBeforeDestroy puts it back to 0.
int PlayerRoomPanel::cp_state = 0;

// Returns 0 when there is no data or no character, and callers test for an id above 0 before they
// build a sound id from it.
int PlayerRoomPanel::ChrId() const { return mData && mData->characterInfo ? mData->characterInfo->id() : 0; }

// An id without a table row gives an empty name, not a failure.
std::string PlayerRoomPanel::CharacterName() const {
    const Norvane::Character* row = CharacterModel::Instance().GetCharacterById(ChrId());
    return row ? row->name : std::string();
}

bool PlayerRoomPanel::StartInteraction() const {
    const bool locked = RoomPanelBase::StartInteraction();
    Engine::Log::Debug("StartInteraction get : {0}", locked);
    return locked;
}

// Changes the lock and the bars together, so a locked room has no back button, object bar or
// bottom buttons to tap. Use this instead of the base version, which would leave the bars as they
// were.
void PlayerRoomPanel::SetStartInteraction(bool locked) {
    Engine::Log::Debug("StartInteraction : {0}", locked);
    RoomPanelBase::SetStartInteraction(locked);
    ShowBars(!locked);
}

void PlayerRoomPanel::ShowBars(bool shown) {
    if (CommonTopBarInfo* bar = topRoot.Get()) bar->gameObject()->SetActive(shown);
    SetShown(itemRoot.Get(), shown);
    SetShown(bottomRoot.Get(), shown);
}

void PlayerRoomPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<PlayerRoomPanelData>(data);
    // From here on characterInfo is never null, which is why OnShow and the button handlers
    // dereference it without a check. An empty record stands in when the caller gave none.
    if (!mData->characterInfo) mData->characterInfo = std::make_shared<SprotoType::CharacterData>();
    mainmapSceneId = mData->mapSceneId;
    Engine::GameObject* root = gameObject();
    sliderCameraArea = PanelParts::Get<Engine::GameObject>(root, "sliderCameraArea");
    topRoot = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    itemRoot = PanelParts::Get<Engine::GameObject>(root, "itemRoot");
    // Part names count from 1 and the array from 0: index 0 holds roomItem_1 and index 4 holds
    // roomItem_5.
    for (int i = 0; i < kBarRows; ++i)
        roomItems[static_cast<std::size_t>(i)] =
            PanelParts::Get<RoomItem>(itemRoot.Get(), "roomItem_" + std::to_string(i + 1));
    bottomRoot = PanelParts::Get<Engine::GameObject>(root, "bottomRoot");
    cameraBtn = PanelParts::Get<Engine::Button>(bottomRoot.Get(), "cameraBtn");
    cameralock = PanelParts::Get<Engine::GameObject>(bottomRoot.Get(), "cameraBtn/cameralock");
    clockBtn = PanelParts::Get<Engine::Button>(bottomRoot.Get(), "clockBtn");
    clocklock = PanelParts::Get<Engine::GameObject>(bottomRoot.Get(), "clockBtn/clocklock");
    whisperBtn = PanelParts::Get<Engine::Button>(bottomRoot.Get(), "whisperBtn");
    whisperlock = PanelParts::Get<Engine::GameObject>(bottomRoot.Get(), "whisperBtn/whisperlock");
    blackMask_ = PanelParts::Get<Engine::Image>(root, "blackMask");
    leaveTipsRoot_ = PanelParts::Get<Engine::GameObject>(root, "leaveTipsRoot");
    leaveTips = PanelParts::Get<Engine::Text>(leaveTipsRoot_.Get(), "leaveTips");
    SetShown(sliderCameraArea.Get(), false);
    if (CommonTopBarInfo* bar = topRoot.Get()) bar->InitTopbar(this, nullptr, nullptr);
    if (AudioManager* audio = AudioManager::Instance()) {
        // The background music stops even when no room sound follows.
        audio->Stop(AudioType::Bgm, true, 1.0f);
        // The room's sound is its character's; a room opened without one has none.
        if (ChrId() > 0) audio->Play(ChrId() + kRoomSoundBase);
    }
    playerInfo = ProxyManager::GetProxy<PlayerInfoProxy>();
}

void PlayerRoomPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get())
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickEvent(cameraBtn.Get(), this, [this] { OnCameraBtnClick(); });
    UIInput::AddOnClickEvent(clockBtn.Get(), this, [this] { OnClockBtnClick(); });
    UIInput::AddOnClickEvent(whisperBtn.Get(), this, [this] { OnWhisperBtnClick(); });
    subscriptions_.Listen<&RoomPanelBase::OnRoomItemClick>(GameSystemEvents::OnRoomItemClick, this);
    // The dialogue bubble's tap and the dream-scene pushes have nothing to show in a room yet.
    subscriptions_.Listen(GameSystemEvents::OnPlayerHeadPopClick, [](int, const EventArgs&) {});
    subscriptions_.Listen(GameSystemEvents::OnEDSPushUpdate, [](int, const EventArgs&) {});
    subscriptions_.Listen(GameSystemEvents::OnEDSDataUpdate, [](int, const EventArgs&) {});
    // OnShow fills the object bar by sending this event, not by calling RefreshRoomItem, so the
    // bar stays unfilled if this subscription is not in place by then.
    subscriptions_.Listen(GameSystemEvents::OnRoomItemDataUpdate, [this](int, const EventArgs&) { RefreshRoomItem(); });
    subscriptions_.Listen<&PlayerRoomPanel::OnCharacterTrigger>(GameSystemEvents::OnCharacterTrigger, this);
    subscriptions_.Listen<&PlayerRoomPanel::OnRoomChatTrigger>(GameSystemEvents::OnRoomChatTrigger, this);
}

// The order matters: cp_state must be set before the item event goes out, because RefreshRoomItem
// reads it to decide whether the bar has any objects.
void PlayerRoomPanel::OnShow(const UIDataPtr& data) {
    redPointData = MainRedPointData{ChrId(), 0, 0};
    UIPanel::OnShow(data);
    // Puts the mask back to transparent and hidden, so a fade that OnClose cut short leaves
    // nothing over the room.
    if (Engine::Image* mask = blackMask_.Get()) {
        Engine::Color c = mask->color();
        c.a = 0;
        mask->SetColor(c);
        mask->gameObject()->SetActive(false);
    }
    const auto& character = *mData->characterInfo;
    // The enter event wins over the character's record: with event type 4 a character whose own
    // cp_state is 1 still counts as away, and the value becomes 2.
    cp_state = mData->roomEvent.event_type == PlayerEnterRoomEvent::kCharacterAway ? 2 : character.cp_state();
    QEventSystem::SendEvent(GameSystemEvents::OnRoomItemDataUpdate, {});

    PlayerDoor* door = PlayerDoor::Instance();
    if (ChrId() != kGardenCharacter) {
        if (door) door->SetCharacterActive(cp_state != 2);
    } else if (door) {
        // The garden character's figure follows state() and not cp_state; only state 1 shows it.
        const bool shown = character.state() == 1;
        door->SetCharacterActive(shown);
        Engine::GameObject* figure = door->Character.Get();
        // On roughly half of the visits the figure starts transparent and fades in over one
        // second; otherwise it is there at once.
        if (shown && figure && Engine::Random::Range(0, 100) <= 49)
            if (auto* picture = figure->GetComponent<Engine::Image>()) {
                picture->SetColor(Engine::Color{1, 1, 1, 0});
                // The id is what OnBeforeDestroy uses to kill this fade.
                Engine::UiTweens::ColorTo(picture, Engine::Color::white(), 1.0f).SetId("ChrN").SetTarget(picture);
            }
    }

    SetShown(leaveTipsRoot_.Get(), false);
    if (cp_state == 2) {
        const std::string name = CharacterName();
        // The box can be answered after the screen is gone, so its callback holds a Ref and checks
        // it before touching any part.
        Engine::Ref<PlayerRoomPanel> self(this);
        // The lasting note appears only once the box has been answered, whichever button was
        // pressed.
        MessageBox::Show(StringHelper::Fmt("{0}似乎不在房间。好像是在后花园？", {name}), [self, name](MsgBoxBtnType) {
            PlayerRoomPanel* panel = self.Get();
            if (!panel) return;
            SetShown(panel->leaveTipsRoot_.Get(), true);
            if (Engine::Text* tips = panel->leaveTips.Get()) tips->SetText(StringHelper::Fmt("{0}现在不在房间", {name}));
        });
    }
    // The three lock marks only display the state. The click handlers test the same -1 themselves,
    // so a change to the rule has to be made in both places.
    SetShown(whisperlock.Get(), character.whisper_state() == -1);
    SetShown(cameralock.Get(), character.camera_state() == -1);
    SetShown(clocklock.Get(), character.clock_rings_state() == -1);
}

// Rebuilds the bar from the proxy's current records: filter, sort by id, then fill the rows from
// the first. It runs for each OnRoomItemDataUpdate, so it must give the same result when repeated.
void PlayerRoomPanel::RefreshRoomItem() {
    auto* rooms = ProxyManager::GetProxy<RoomProxy>();
    // Keeps the unfiltered list, which roomGoodsDatas() hands out; it is filled even while the
    // character is away.
    roomGoodsDatas_ = rooms ? rooms->GetRoomDataByChrId(ChrId()) : std::vector<RoomProxy::RoomGoodsPtr>{};
    std::vector<RoomProxy::RoomGoodsPtr> kept;
    // While the character is away nothing is kept, so the count is 0 and the loop below hides all
    // the rows.
    if (cp_state != 2)
        for (const auto& record : roomGoodsDatas_) {
            const RoomGoods* row = RoomGoodsModel::Instance().GetRoomGoodsById(record->id());
            // The null test comes first because a record may have no table row; such a record is
            // dropped.
            if (row && row->type == 1 && RoomProxy::ConditionHolds(row->stateCond, row->character)) kept.push_back(record);
        }
    // Sorting must precede the cut to five rows, since it decides which objects get one. Ids 12,
    // 3, 7, 20, 5 and 9 fill the rows with 3, 5, 7, 9 and 12, and 20 is left out. Records with
    // equal ids keep the proxy's order.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    const int count = static_cast<int>(kept.size());
    for (int i = 0; i < kBarRows; ++i) {
        RoomItem* row = roomItems[static_cast<std::size_t>(i)].Get();
        if (!row) continue;
        // In the garden character's room the rows stay hidden, though they still receive their
        // data below.
        row->gameObject()->SetActive(i < count && ChrId() != kGardenCharacter);
        if (i < count) row->SetData(kept[static_cast<std::size_t>(i)], this);
    }
    // Runs after the loop because showing and hiding rows changes what the layout has to arrange.
    UIChildren::FixLayoutGroup(itemRoot.Get());
}

// A missing flag counts as false, which lets the figure show again if nothing else hides it.
void PlayerRoomPanel::OnRoomChatTrigger(int, const EventArgs& args) {
    const bool* flag = EventArg::Get<bool>(args, 0);
    const bool state = flag && *flag;
    Engine::Log::Debug("OnRoomChatTrigger {0}", state);
    CheckCharacterShow(state);
}

// Decides the figure's visibility afresh from cp_state, the given state, chrChating and the lock,
// so call it after those have changed, not before.
void PlayerRoomPanel::CheckCharacterShow(bool state) {
    // The figure stays hidden for the whole visit while the character is away.
    bool visible = cp_state != 2;
    // A lock hides the figure unless the greeting took it. With cp_state 1, state false and the
    // lock on, the figure stays while chrChating is true and disappears while it is false.
    if (state) visible = false;
    else if (!chrChating && RoomPanelBase::StartInteraction()) visible = false;
    if (PlayerDoor* door = PlayerDoor::Instance()) door->SetCharacterActive(visible);
}

// Plays the greeting as a chain in which each step starts from the callback of the one before:
// zoom, dialogue, gift screen, camera back, unlock. The lock test at the top ignores further taps
// while the chain runs.
void PlayerRoomPanel::OnCharacterTrigger(int, const EventArgs&) {
    if (StartInteraction() || ChrId() == kGardenCharacter) return;
    PlayerDoor* door = PlayerDoor::Instance();
    Engine::GameObject* figure = door ? door->Character.Get() : nullptr;
    Engine::GameObject* spot = figure ? PanelParts::Find<Engine::GameObject>(figure, "spot") : nullptr;
    // Must come before the lock is taken: leaving later would keep the room locked with no
    // callback to release it.
    if (!spot) return;
    // Set along with the lock and before ZoomOr, which may run its callback at once; it keeps
    // CheckCharacterShow from hiding the figure being greeted.
    chrChating = true;
    SetStartInteraction(true);
    Engine::Ref<PlayerRoomPanel> self(this);
    ZoomOr(spot, [self] {
        PlayerRoomPanel* panel = self.Get();
        if (!panel) return;
        const auto& c = *panel->mData->characterInfo;
        RoomDialogue dialogue;
        dialogue.staticDialog = SentenceDocModel::Instance().GetSentence(c.id(), 1, 1, -1, c.rp(), c.cp_rp(), c.cp_state());
        dialogue.staticDialogChr = c.id();
        dialogue.staticDialogName = panel->CharacterName();
        // Copied so that the gift screen can open without reaching back into the panel.
        const int chrId = c.id();
        RoomDialogue::Play(UILevel::Level2, dialogue, [self, chrId](int) {
            DatingFeature::OpenGifts(chrId, TimeManager::GetCurTimePart(), [self] {
                RecoverOr([self] {
                    PlayerRoomPanel* p = self.Get();
                    if (!p) return;
                    // Unlocks before clearing chrChating. The other way round there would be a
                    // moment with the lock on and no greeting, which CheckCharacterShow reads as a
                    // reason to hide the figure.
                    p->SetStartInteraction(false);
                    p->chrChating = false;
                });
            });
        });
    });
}

// Tests the character's own camera state first, so a closed camera is reported as closed whether
// or not the device permission is granted.
void PlayerRoomPanel::OnCameraBtnClick() {
    if (mData->characterInfo->camera_state() == -1) {
        MessageTips::Show(kCameraClosedDoc);
        return;
    }
    if (!AndroidMgr::HasCameraPermission()) {
        MessageBox::Show(kNoCameraPermissionDoc);
        return;
    }
    BondsFeature::OpenCamera(ChrId());
}

// A clock_rings_state of -1 ends in a tip; any other value opens the alarm clock for this
// character.
void PlayerRoomPanel::OnClockBtnClick() {
    if (mData->characterInfo->clock_rings_state() == -1) {
        MessageTips::Show(std::string("闹钟暂未开启"));
        return;
    }
    DatingFeature::OpenClock(ChrId());
}

void PlayerRoomPanel::OnWhisperBtnClick() {
    if (mData->characterInfo->whisper_state() == -1) {
        MessageTips::Show(std::string("低语暂未开启"));
        return;
    }
    ChatFeature::OpenWhispers(ChrId());
}

void PlayerRoomPanel::OnBackBtnClick() {
    if (StartInteraction()) return;
    // A callback replaces the whole exit: no fade is played, and neither the panel nor the scene
    // is closed here, so that becomes the callback's task.
    if (mData->exitRoomCallback) {
        mData->exitRoomCallback();
        return;
    }
    auto fade = std::make_shared<SpecialEffectPanelData>();
    fade->color = Engine::Color{0, 0, 0, 1};
    fade->autoClose = true;
    fade->entertime = kLeaveFade;
    fade->staytime = kLeaveStay;
    fade->leavetime = kLeaveFade;
    UIMgr::OpenPanel<SpecialEffectPanel>(UILevel::Level2, fade);
    Engine::Ref<PlayerRoomPanel> self(this);
    // Copied because the scene is unloaded after CloseSelf, when the panel's data should no longer
    // be relied on.
    const std::string scene = mData->sceneName;
    // Fires at 0.6 s, when the cover has finished closing, so the room is removed behind black.
    // The cover then stays until 0.8 s and is gone at 1.4 s. Unscaled time keeps this delay
    // independent of the game's time scale.
    Engine::Delay(kLeaveFade, [self, scene] {
        if (PlayerRoomPanel* panel = self.Get()) panel->CloseSelf(false);
        if (!scene.empty()) Engine::SceneManager::UnloadSceneAsync(scene);
    }, Engine::DelayOptions().Unscaled().Target(this));
}

// Accepts group 0 up to the number of door groups less one; with three groups 3 is refused.
// Refusal comes before the mask is switched on, since only the door's callback switches it off
// again.
void PlayerRoomPanel::MoveCamera(int group) {
    PlayerDoor* door = PlayerDoor::Instance();
    Engine::Image* mask = blackMask_.Get();
    if (!door || !door->dragUI || group < 0 || group >= static_cast<int>(door->itemGroup.size())) return;
    if (mask) mask->gameObject()->SetActive(true);
    Engine::Ref<Engine::Image> held(mask);
    door->LocatedPosition(group, [held] {
        if (Engine::Image* m = held.Get()) m->gameObject()->SetActive(false);
    });
}

// Fades the mask in and out over 0.3 s each and then deactivates it. The id lets OnClose kill the
// sequence by name.
void PlayerRoomPanel::FadeMask(const char* id) {
    Engine::Image* mask = blackMask_.Get();
    if (!mask) return;
    mask->gameObject()->SetActive(true);
    Engine::Ref<Engine::Image> held(mask);
    Engine::Tweens::NewSequence()
        .Append(Engine::UiTweens::Fade(mask, 1, kMaskFade))
        .Append(Engine::UiTweens::Fade(mask, 0, kMaskFade))
        .AppendCallback([held] {
            if (Engine::Image* m = held.Get()) m->gameObject()->SetActive(false);
        })
        .SetId(id)
        .SetTarget(mask);
}

void PlayerRoomPanel::OnPreGroupBtnClick() { FadeMask(kPreFadeId); }
void PlayerRoomPanel::OnNextGroupBtnClick() { FadeMask(kNextFadeId); }

// Returns false only for a step meant for another character's room. With actionData "3" the step
// is accepted in the room of character 3 and refused in that of 5; text that is no number is
// refused too.
bool PlayerRoomPanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    if (!step) return true;
    if (IsRoomCharacterAction(step->id)) {
        int chr = 0;
        return StringHelper2::TryParseInt(step->actionData, chr) && chr == ChrId();
    }
    if (IsLockAction(step->id)) SetStartInteraction(true);
    return true;
}

bool PlayerRoomPanel::HandleGuideStepOver(const GuideAction* action) {
    const GuideAction* step = action;
    if (step && IsLockAction(step->id)) {
        // Unlock first: CheckCharacterShow reads the lock and would keep the figure hidden if it
        // were still on.
        SetStartInteraction(false);
        CheckCharacterShow(false);
    }
    return true;
}

// Takes a 0-based index and returns null outside 0 to 4 or when the row was not found.
RoomItem* PlayerRoomPanel::roomItem(int index) const {
    return index >= 0 && index < kBarRows ? roomItems[static_cast<std::size_t>(index)].Get() : nullptr;
}
Engine::GameObject* PlayerRoomPanel::leaveTipsRoot() const { return leaveTipsRoot_.Get(); }
Engine::Image* PlayerRoomPanel::blackMask() const { return blackMask_.Get(); }

void PlayerRoomPanel::OnClose() {
    Engine::Tweens::Kill(kPreFadeId);
    Engine::Tweens::Kill(kNextFadeId);
}

// Stops the sound under the same condition and id that InitUI used to start it. The figure's fade
// is killed by id because its picture belongs to the door's figure and not to this screen's parts.
void PlayerRoomPanel::OnBeforeDestroy() {
    cp_state = 0;
    UIPanel::OnBeforeDestroy();
    if (AudioManager* audio = AudioManager::Instance(); audio && ChrId() > 0) audio->Stop(ChrId() + kRoomSoundBase, true, 1.0f);
    Engine::Tweens::Kill("ChrN");
}

// Drops the part references only; mData stays, so ChrId() still answers afterwards.
void PlayerRoomPanel::ClearUIComponents() {
    for (auto& row : roomItems)
        if (RoomItem* r = row.Get()) r->Clear();
    sliderCameraArea = nullptr;
    topRoot = nullptr;
    itemRoot = nullptr;
    bottomRoot = nullptr;
    cameraBtn = nullptr;
    cameralock = nullptr;
    clockBtn = nullptr;
    clocklock = nullptr;
    whisperBtn = nullptr;
    whisperlock = nullptr;
    blackMask_ = nullptr;
    leaveTipsRoot_ = nullptr;
    leaveTips = nullptr;
}

NORVANE_REGISTER_PANEL(PlayerRoomPanel)

}  // namespace Norvane
