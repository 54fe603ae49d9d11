/*
 * Shows the backyard garden and handles taps on its cat, cola, parcel, room door and coffee house.
 * The buttons live in the separate BackyardScene and reach this panel as game events; Refresh
 * turns the garden record into what the scene shows. Rewards are requested first and animated
 * after the reply, except the cola, whose steps run before its request. Entering a house or room
 * unloads the garden scene, and the exit callbacks carry the data needed to load it and open this
 * panel again.
 */
#include "rooms/BackyardGardenPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "guide/GuidePanel.h"
#include "outfits/FashionProxy.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/GardenData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "mail/DialogItems.h"
#include "rooms/ActionsAction.h"
#include "rooms/BackyardScene.h"
#include "rooms/CoffeeHousePanelData.h"
#include "rooms/GardenRequests.h"
#include "rooms/GardenScenePanel.h"
#include "rooms/NRoomPanel.h"
#include "rooms/RoomProxy.h"
#include "rooms/RoomDialogue.h"
#include "rooms/ShowActions.h"
#include "tables/GardenBGModel.h"
#include "tables/ItemModel.h"
#include "tables/LoadingModel.h"
#include "tables/GuideActionModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UGUIHelper.h"
#include "ui/panels/PanelParts.h"

#include <array>
#include <optional>

namespace Norvane {
namespace {

constexpr std::array<const char*, 3> kBoxEffects{"Effect_Garden_Box_01", "Effect_Garden_Box_02", "Effect_Garden_Box_03"};
constexpr const char* kRedPoint = "RedPoint2";

// Accepts null, because the scene's references may be empty and callers pass them on unchecked.
void SetShown(Engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// A loading picture of a system for the current part of the day.
std::shared_ptr<LoadingRow> LoadingPicture(int system, int chrId, int weather, int love) {
    const Loading* row =
        LoadingModel::Instance().GetRandomLoading(system, chrId, TimeManager::GetCurTimePart(), weather, love);
    // No matching row gives a null picture, which is passed on to the loading screen as it is.
    if (!row) return nullptr;
    return std::make_shared<LoadingRow>(LoadingRow{row->res, row->content});
}

void LoadBehindLoading(const std::string& scene, std::shared_ptr<LoadingRow> picture, std::function<void()> loaded) {
    UGUIHelper::LoadSceneBehindLoading(scene, std::move(picture), std::move(loaded));
}

void PlayDialogue(UILevel level, int id, int bgId, std::function<void(int)> ended) {
    RoomDialogue dialogue;
    dialogue.id = id;
    dialogue.bgId = bgId;
    RoomDialogue::Play(level, dialogue, std::move(ended));
}

AudioManager* Audio() { return AudioManager::Instance(); }

}  // namespace

void BackyardGardenPanel::InitUI(const UIDataPtr& data) {
    // The data is read on the next line without a check, so the panel has to be opened with
    // BackyardGardenPanelData.
    mData = UIData::As<BackyardGardenPanelData>(data);
    mainmapSceneId = mData->mapSceneId;
    topRoot = PanelParts::Get<CommonTopBarInfo>(gameObject(), "topRoot");
    if (CommonTopBarInfo* bar = topRoot.Get()) bar->InitTopbar(this, nullptr, nullptr);
    // The background music stops before the garden's own sound starts. OnEnable repeats the same
    // pair when the panel comes back.
    if (AudioManager* audio = Audio()) audio->Stop(AudioType::Bgm, true, 1.0f);
    PlayGardenSound();
}

void BackyardGardenPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get())
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { OnBackBtnClick(); });
    subscriptions_.Listen(GameSystemEvents::OnColaBtnClick, [this](int, const EventArgs&) { DrinkCola(); });
    subscriptions_.Listen(GameSystemEvents::OnCatBtnClick, [this](int, const EventArgs& args) {
        // The event's first argument is the tapped spot, counted from 0. An event without it is
        // ignored.
        if (const int* spot = EventArg::Get<int>(args, 0)) OnCatBtnClick(*spot);
    });
    subscriptions_.Listen(GameSystemEvents::OnExpressBtnClick, [this](int, const EventArgs&) { OnExpressBtnClick(); });
    subscriptions_.Listen<&BackyardGardenPanel::OnGardenRefresh>(GameSystemEvents::OnBackyardGardenRefresh, this);
    subscriptions_.Listen(GameSystemEvents::OnNRoomBtnClick, [this](int, const EventArgs&) { OnNRoomBtnClick(); });
    subscriptions_.Listen(GameSystemEvents::OnCoffeeHouseClick,
            [this](int, const EventArgs&) { OnCoffeeHouseClick(); });
}

void BackyardGardenPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Data of another type leaves the current record in place, and the panel still refreshes with
    // it.
    if (auto shown = std::dynamic_pointer_cast<BackyardGardenPanelData>(data)) {
        mData = shown;
        mainmapSceneId = mData->mapSceneId;
    }
    // Set even when there is no data, because OnEnable uses it to tell a return to the panel from
    // its first appearance, where InitUI has already started the sound.
    shownOnce_ = true;
    if (!data) return;
    // Refresh shows the parcel but never hides it, so it has to be hidden here first. Otherwise a
    // parcel from an earlier showing would stay visible.
    if (BackyardScene* scene = BackyardScene::Instance()) SetShown(scene->Express.Get(), false);
    Refresh();
}

void BackyardGardenPanel::OnEnable() {
    UIPanel::OnEnable();
    // Back on top after another screen covered it: the garden's sound again.
    if (!shownOnce_ || !mData || !mData->gardenBGData) return;
    if (AudioManager* audio = Audio()) audio->Stop(AudioType::Bgm, true, 1.0f);
    PlayGardenSound();
}

void BackyardGardenPanel::OnDisable() {
    UIPanel::OnDisable();
    if (AudioManager* audio = Audio()) audio->Stop(AudioType::Env, true, 1.0f);
}

void BackyardGardenPanel::OnBeforeDestroy() {
    UIPanel::OnBeforeDestroy();
    if (mData && mData->gardenBGData)
        if (AudioManager* audio = Audio()) audio->Stop(mData->gardenBGData->bgs, true, 1.0f);
}

void BackyardGardenPanel::PlayGardenSound() {
    if (!mData || !mData->gardenBGData) return;
    if (AudioManager* audio = Audio()) audio->Play(mData->gardenBGData->bgs);
}

void BackyardGardenPanel::OnGardenRefresh(int, const EventArgs& args) {
    // The event may bring a new garden record. Without one, or with a null one, the panel redraws
    // from the record it already has.
    if (const auto* pushed = EventArg::Get<std::shared_ptr<SprotoType::GardenData>>(args, 0))
        if (*pushed) mData->gardenData = *pushed;
    Refresh();
}

void BackyardGardenPanel::Refresh() {
    BackyardScene* scene = BackyardScene::Instance();
    const std::shared_ptr<SprotoType::GardenData>& garden = mData->gardenData;
    // Does nothing until both the scene and a garden record are there, so events that come early
    // are harmless to the drawing code below.
    if (!scene || !garden) return;
    for (std::size_t i = 0; i < scene->catButtonGroup.size(); ++i) {
        // cat_pos counts from 1 while the groups count from 0: cat_pos 2 shows index 1 and hides
        // the others, and a cat_pos of 0 shows no cat.
        const bool here = static_cast<int>(i) + 1 == garden->cat_pos();
        SetShown(scene->catButtonGroup[i].Get(), here);
        if (i < scene->catSpriteRenderer.size())
            if (Engine::GameObject* cat = scene->catSpriteRenderer[i].Get()) cat->SetActive(here);
    }
    SetShown(scene->Cola.Get(), garden->cola_state() == 0);
    if (garden->express() == 1) SetShown(scene->Express.Get(), true);

    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const auto chr8 = player ? player->GetCharacterInfoById(kRoom8) : nullptr;
    // The door appears when the character of room 8 is stored and its state is not -1. The red
    // point further down is updated only while the door is shown.
    const bool door = chr8 && chr8->state() != -1;
    SetShown(scene->NRoom.Get(), door);
    if (Engine::Button* house = scene->coffeeHouse.Get()) {
        // The coffee house can be tapped even when closed, since that tap plays a dialogue. Its
        // first child is what shows whether it is open.
        house->gameObject()->SetActive(true);
        if (house->transform()->childCount() > 0)
            house->transform()->GetChild(0)->gameObject()->SetActive(GardenRequests::CoffeeHouseOpen());
    }
    if (door)
        if (Engine::Button* nRoom = scene->NRoom.Get()) {
            if (ServerRedPoints::CheckRedPoint(RedPointModuleType::RoomItems, kRoom8RedPoint))
                UIEffects::AddRedPoint(kRedPoint, nRoom->transform(), {0, 0});
            else
                UIEffects::ClearEffect(kRedPoint, nRoom->transform());
        }

    if (garden->spds_id() != -1) {
        ShowLog("Start SPDialogue " + std::to_string(garden->spds_id()));
        if (!GuidePanel::IsGuiding()) {
            const int weather = mData->gardenBGData ? mData->gardenBGData->weather : 0;
            // Hour and weather share one number: weather 2 at 14 o'clock gives 214. The hour stays
            // below 100, so the two parts cannot overlap. Without background data the weather
            // counts as 0.
            const int bgId = TimeManager::CurrentDateTime().Hour() + weather * 100;
            PlayDialogue(UILevel::Level2, garden->spds_id(), bgId, {});
        }
        // Marks the dialogue as used, in the shared garden record, so that the next Refresh does
        // not start it again. This happens during a guide too, when the dialogue itself is not
        // played.
        garden->set_spds_id(-1);
    }
}

void BackyardGardenPanel::DrinkCola() {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // While the buff is active the tap ends with a tip, and neither the steps nor the request run.
    if (player && player->playerInfo && player->playerInfo->had_scan_buff() == 1) {
        MessageTips::Show(kScanBuffDoc);
        return;
    }
    // Asks for the reward and clears the garden's red point in the reply callback. It captures
    // nothing, so it does not depend on the panel still being there when it runs.
    const auto ask = [] {
        GardenRequests::RequestGetColaReward(
            [] { ServerRedPoints::ClickRedPoint(RedPointModuleType::Garden, 0); });
    };
    // The step list's holder is no button: the scene's cola takes the tap and sends the event.
    Engine::GameObject* holder = PanelParts::Find<Engine::GameObject>(gameObject(), "colaBtn");
    ActionsAction* list = holder ? holder->GetComponent<ActionsAction>() : nullptr;
    if (!list) {
        // Without a step list the animation is skipped but the reward is still requested, so the
        // cola keeps working.
        ShowLog("the cola has no step list");
        ask();
        return;
    }
    // The request goes out as the list's finishing callback, after the drinking steps. If the list
    // is empty or instant, that is before Execute returns.
    list->Execute(holder, ask);
}

void BackyardGardenPanel::OnCatBtnClick(int spot) {
    ShowLog("OnCatBtnClick " + std::to_string(spot));
    // The reply and the end of the animation may come after the panel is gone, so both callbacks
    // go through this reference and check it.
    Engine::Ref<BackyardGardenPanel> self(this);
    // The request counts spots from 1, like cat_pos: a tap on spot 0 asks for 1. Inside the
    // callback spot is still the index from 0.
    GardenRequests::RequestCatReward(spot + 1, [self, spot](int itemId) {
        BackyardGardenPanel* panel = self.Get();
        BackyardScene* scene = BackyardScene::Instance();
        // The negative check has to come before the cast below, which would turn -1 into a huge
        // index.
        if (!panel || !scene || spot < 0) return;
        const auto index = static_cast<std::size_t>(spot);
        if (index < scene->catSpriteRenderer.size())
            if (Engine::GameObject* cat = scene->catSpriteRenderer[index].Get()) cat->SetActive(false);
        Engine::Button* button = index < scene->catButtonGroup.size() ? scene->catButtonGroup[index].Get() : nullptr;
        ActionsAction* list = button ? button->gameObject()->GetComponent<ActionsAction>() : nullptr;
        if (!list) return;
        const Item* item = ItemModel::Instance().GetItemById(itemId);
        // The tip texts are filled in before Execute, because instant steps run inside that call.
        // An unknown item leaves just the prefix, without a name.
        for (const Engine::Ref<IAction>& step : list->actions)
            if (auto* tip = dynamic_cast<ShowMasktipsAction*>(step.Get()))
                tip->content = "获得：" + (item ? item->name : std::string());
        list->Execute(button->gameObject(), [self] {
            if (BackyardGardenPanel* p = self.Get()) p->ShowLog("cat anim finish");
        });
    });
}

void BackyardGardenPanel::OnExpressBtnClick() {
    GardenRequests::RequestExpressReward([](const GardenRequests::Items& items) {
        BackyardScene* scene = BackyardScene::Instance();
        Engine::Button* box = scene ? scene->Express.Get() : nullptr;
        if (!box) return;
        // Blocks further taps while the box opens. The delayed call enables the button again after
        // hiding it, because the same button serves the next parcel.
        box->SetInteractable(false);
        // Clears all the box effects, whichever is present, so the opening effect does not play on
        // top of another one.
        for (const char* effect : kBoxEffects) UIEffects::ClearEffect(effect, box->transform());
        UIEffects::AddEffect(kBoxEffects[0], box->transform(), scene->gardenScenePanel.Get());
        // An all but invisible cover while the box opens.
        auto cover = std::make_shared<SpecialEffectPanelData>();
        cover->color = Engine::Color{1.0f / 255, 1.0f / 255, 1.0f / 255, 1.0f / 255};
        cover->entertime = 0.01f;
        cover->staytime = 1;
        cover->leavetime = 0.3f;
        UIMgr::OpenPanel<SpecialEffectPanel>(UILevel::Level2, cover, false);
        // The button belongs to the scene and may be destroyed within kBoxSeconds, so the delayed
        // call reaches it through a reference and checks it.
        Engine::Ref<Engine::Button> held(box);
        Engine::Delay(
            kBoxSeconds,
            [held, items] {
                // The cover goes first, so that it does not lie over the reward box opened at the
                // end.
                UIMgr::ClosePanel<SpecialEffectPanel>();
                if (Engine::Button* b = held.Get()) {
                    b->gameObject()->SetActive(false);
                    b->SetInteractable(true);
                }
                MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(items));
            },
            Engine::DelayOptions().Target(box));
    });
}

void BackyardGardenPanel::OnBackBtnClick() {
    if (AudioManager* audio = Audio()) audio->Play(kBackSound);
    // The garden scene is loaded separately from the panel, so closing the panel alone would leave
    // it behind.
    if (mData->gardenBGData) Engine::SceneManager::UnloadSceneAsync(mData->gardenBGData->res);
    CloseSelf(false);
}

// Collects what the exit callbacks need to reopen the garden, so they do not have to hold the
// panel. The garden record is shared, not copied: a dialogue id already reset to -1 stays reset on
// return.
std::shared_ptr<BackyardGardenPanelData> BackyardGardenPanel::ReturnData() const {
    auto back = std::make_shared<BackyardGardenPanelData>();
    back->gardenData = mData->gardenData;
    back->gardenBGData = mData->gardenBGData;
    return back;
}

void BackyardGardenPanel::OnCoffeeHouseClick() {
    if (GardenRequests::CoffeeHouseOpen()) {
        EnterCoffeeHouse();
        return;
    }
    PlayDialogue(UILevel::Level1, kClosedHouseDialogue, -1, {});
}

void BackyardGardenPanel::EnterCoffeeHouse() {
    // Read once and captured, so leaving unloads the very scene that was loaded, even if the
    // function would give another name by then.
    const std::string coffeeScene = TimeManager::GetCoffeeScene();
    const std::shared_ptr<BackyardGardenPanelData> back = ReturnData();
    GardenRequests::RequestEnterCoffeeHouse([coffeeScene, back](std::shared_ptr<SprotoType::CafeData>, int spdsId) {
        // The garden is unloaded only in the reply callback; until then the player stays in it.
        if (back->gardenBGData) Engine::SceneManager::UnloadSceneAsync(back->gardenBGData->res);
        // Leaving the coffee house: the garden again, behind a garden picture.
        auto exit = [coffeeScene, back] {
            const int weather = back->gardenBGData ? back->gardenBGData->weather : -1;
            const std::shared_ptr<LoadingRow> picture = LoadingPicture(kGardenLoading, -1, weather, 0);
            Engine::SceneManager::UnloadSceneAsync(coffeeScene);
            const std::string garden = back->gardenBGData ? back->gardenBGData->res : std::string();
            // The swap of panels waits for the garden scene, because Refresh draws into that scene
            // and returns early without it.
            LoadBehindLoading(garden, picture, [back] {
                UIMgr::ClosePanel(CoffeeHousePanelData::PanelName);
                UIMgr::OpenPanel<BackyardGardenPanel>(UILevel::Level1, back);
            });
        };
        auto openHouse = [exit] {
            auto data = std::make_shared<CoffeeHousePanelData>();
            data->exitSceneCallback = exit;
            UIMgr::OpenPanel(CoffeeHousePanelData::PanelName, UILevel::Level1, data);
        };
        LoadBehindLoading(coffeeScene, LoadingPicture(kCoffeeLoading, -1, -1, -1), [spdsId, openHouse] {
            // -1 means no dialogue, and the house opens directly. Any other id is played first,
            // and openHouse follows when the dialogue ends.
            if (spdsId == -1) {
                openHouse();
                return;
            }
            PlayDialogue(UILevel::Level1, spdsId, -1, [openHouse](int) { openHouse(); });
        });
    });
}

void BackyardGardenPanel::OnNRoomBtnClick() {
    auto* rooms = ProxyManager::GetProxy<RoomProxy>();
    if (!rooms) return;
    const std::shared_ptr<BackyardGardenPanelData> back = ReturnData();
    rooms->RequestEnterRoom(kRoom8, [back](std::optional<PlayerEnterRoomEvent> event) {
        // An empty event means the room was not entered. The garden scene is still loaded at this
        // point, so returning here leaves everything as it was.
        if (!event) return;
        if (AudioManager* audio = Audio()) audio->Play(kDoorSound);
        if (back->gardenBGData) Engine::SceneManager::UnloadSceneAsync(back->gardenBGData->res);
        const PlayerEnterRoomEvent entered = *event;
        auto exit = [back, entered] {
            Engine::SceneManager::UnloadSceneAsync(kRoom8Scene);
            const int weather = back->gardenBGData ? back->gardenBGData->weather : -1;
            const std::string garden = back->gardenBGData ? back->gardenBGData->res : std::string();
            LoadBehindLoading(garden, LoadingPicture(kGardenLoading, -1, weather, 0), [back, entered] {
                // The event type decides the order of the two panels on the way back. For -1, 2
                // and 3 the room closes before the garden opens; for others, such as 1, the garden
                // opens first and the room closes after it.
                const bool gardenFirst = entered.event_type != -1 && entered.event_type != 2 && entered.event_type != 3;
                if (gardenFirst) UIMgr::OpenPanel<BackyardGardenPanel>(UILevel::Level1, back);
                UIMgr::ClosePanel<NRoomPanel>();
                if (!gardenFirst) UIMgr::OpenPanel<BackyardGardenPanel>(UILevel::Level1, back);
            });
        };
        auto openRoom = [entered, exit] {
            auto data = std::make_shared<NRoomPanelData>();
            // The character is looked up when the room opens, after loading and a possible
            // dialogue, so the panel gets the record stored at that moment. Without the proxy the
            // field keeps its default.
            if (auto* player = ProxyManager::GetProxy<PlayerInfoProxy>())
                data->characterInfo = player->GetCharacterInfoById(kRoom8);
            data->roomEvent = entered;
            data->exitRoomCallback = exit;
            UIMgr::OpenPanel<NRoomPanel>(UILevel::Level1, data);
        };
        LoadBehindLoading(kRoom8Scene, LoadingPicture(kRoomLoading, kRoom8, -1, -1), [entered, openRoom] {
            if (entered.event_type != PlayerEnterRoomEvent::kDialogueFirst) {
                openRoom();
                return;
            }
            PlayDialogue(UILevel::Level1, entered.event_id, -1, [entered, openRoom](int) {
                // The dialogue is reported as finished once it has ended, and the room opens
                // without waiting for an answer to that request.
                if (auto* fashion = ProxyManager::GetProxy<FashionProxy>()) fashion->RequestFinishStandDlg(entered.event_id);
                openRoom();
            });
        });
    });
}

bool BackyardGardenPanel::HandleGuideStart(const GuideAction*) { return true; }

bool BackyardGardenPanel::HandleGuideAction(const GuideAction* action, Engine::GameObject* target,
                                            std::function<void()> callback) {
    const GuideAction* step = action;
    if (step && step->id == kDrinkColaGuideAction) {
        // A guide step drinks the cola without a tap. The guide's callback comes right after the
        // start and does not wait for the drinking steps or the reward.
        DrinkCola();
        if (callback) callback();
        return true;
    }
    return UIPanel::HandleGuideAction(action, target, std::move(callback));
}

void BackyardGardenPanel::ClearUIComponents() {
    topRoot = nullptr;
}

NORVANE_REGISTER_PANEL(BackyardGardenPanel)

}  // namespace Norvane
