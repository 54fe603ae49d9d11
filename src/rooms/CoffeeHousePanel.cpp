#include "rooms/CoffeeHousePanel.h"
#include "tables/ConstantRows.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/RandomHelper.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "navigation/CommonSceneButton.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "rooms/CoffeeHousePanelData.h"
#include "rooms/CoffeeHouseScene.h"
#include "rooms/CoffeeMusicPanelData.h"
#include "rooms/GardenRequests.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {
namespace {

// The index of the row with that id in `songs`; -1 when none has it.
int IndexOfSong(const std::vector<CafeBGM>& songs, int id) {
    for (std::size_t i = 0; i < songs.size(); ++i)
        if (songs[i].id == id) return static_cast<int>(i);
    return -1;
}

void ToastDrunk() { MessageTips::Show(CoffeeHousePanel::kDrunkDoc); }

}  // namespace

void CoffeeHousePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CoffeeHousePanelData>(data);
    backBtn = PanelParts::Get<Engine::Button>(gameObject(), "backBtn");
    homeBtn = PanelParts::Get<Engine::Button>(gameObject(), "homeBtn");
}

void CoffeeHousePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn.Get(), this, [this] { Leave(); });
    UIInput::AddOnClickEvent(homeBtn.Get(), this, [this] { Leave(); });
    subscriptions_.Listen<&CoffeeHousePanel::OnSceneButtonClick>(GameSystemEvents::OnSceneButtonClick, this);
    subscriptions_.Listen<&CoffeeHousePanel::OnCoffeeDataUpdate>(GameSystemEvents::OnCoffeeDataUpdate, this);
}

void CoffeeHousePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (auto shown = std::dynamic_pointer_cast<CoffeeHousePanelData>(data)) mData = shown;
    if (curValidIdx == -1) {
        coffeeBGMList = CafeBGMModel::Instance().GetAllCoffeeBGM();
        coffeeValidBGMList.clear();
        for (const CafeBGM& song : coffeeBGMList)
            if (GardenRequests::CheckCoffeeBGM(song.id)) coffeeValidBGMList.push_back(song);
        curValidIdx = 0;
        PlayNextMusic();
    }
    _CoffeeData = GardenRequests::GetCoffeeData();
    CoffeeHouseScene* scene = CoffeeHouseScene::Instance();
    if (!scene) return;
    if (Engine::Image* fade = scene->BlackFadeOut.Get()) {
        Engine::Ref<Engine::Image> held(fade);
        Engine::Tweens::To([held] { return held ? held->color().a : 0.0f; },
                           [held](float a) {
                               if (!held) return;
                               Engine::Color c = held->color();
                               c.a = a;
                               held->SetColor(c);
                           },
                           0.0f, kFadeSeconds)
            .SetTarget(this);
    }
    for (CommonSceneButton* place : {scene->CoffeeMusicBtn.Get(), scene->DrinkCoffeeBtn.Get()})
        if (place) place->gameObject()->SetActive(true);
    SetCounterState();
}

void CoffeeHousePanel::ClearUIComponents() {
    Engine::Tweens::KillTarget(this);
    backBtn = nullptr;
    homeBtn = nullptr;
}

void CoffeeHousePanel::SetCounterState() {
    CoffeeHouseScene* scene = CoffeeHouseScene::Instance();
    CommonSceneButton* counter = scene ? scene->DrinkCoffeeBtn.Get() : nullptr;
    if (!counter) return;
    const bool ready = _CoffeeData && _CoffeeData->coffee_state() == 1;
    counter->SetState(ready ? 1 : 0);
    counter->ShowPopTips(ready);
}

void CoffeeHousePanel::OnCoffeeDataUpdate(int, const EventArgs&) {
    _CoffeeData = GardenRequests::GetCoffeeData();
    SetCounterState();
}

void CoffeeHousePanel::OnSceneButtonClick(int, const EventArgs& args) {
    const std::string* place = EventArg::Get<std::string>(args, 0);
    if (!place) return;
    if (*place == kDrinkPlace) {
        ShowLog("DrinkCoffee");
        DrinkCoffee();
    } else if (*place == kMusicPlace) {
        ShowLog("CoffeeMusic");
        OpenMusicList();
    }
}

void CoffeeHousePanel::DrinkCoffee() {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (player && player->playerInfo && player->playerInfo->had_scan_buff() == 1) {
        MessageTips::Show(kScanBuffDoc);
        return;
    }
    if (!_CoffeeData) return;
    const int state = _CoffeeData->coffee_state();
    const int cups = _CoffeeData->available_times();
    if (state == 0 && cups < 1) {
        MessageTips::Show(kNoCupsDoc);
        return;
    }
    if (state == 1) {
        GardenRequests::RequestDrinkCoffee(&ToastDrunk);
        return;
    }
    if (state != 0) return;
    const DocModel& docs = DocModel::Instance();
    const std::string price = std::to_string(ConstDataModel::Instance().GetIntById(ConstantRows::kOneMoreCupPrice));
    MessageBox::ShowWithCancel(docs.GetDocContentById(kOneMoreTitleDoc),
                               docs.GetDocFormatById(kOneMoreDoc, price, std::to_string(cups)),
                               docs.GetDocContentById(kOneMoreConfirmDoc), {},
                               [](MsgBoxBtnType button) {
                                   if (button == MsgBoxBtnType::OK) GardenRequests::RequestDrinkCoffeeAgain(&ToastDrunk);
                               });
}

void CoffeeHousePanel::OpenMusicList() {
    auto data = std::make_shared<CoffeeMusicPanelData>();
    data->coffeeBGMList = coffeeBGMList;
    data->coffeeValidBGMList = coffeeValidBGMList;
    data->curIdx = curIdx;
    data->playMode = playMode;
    Engine::Ref<CoffeeHousePanel> self(this);
    data->playingMusicChanged = [self](int index) {
        if (CoffeeHousePanel* p = self.Get()) p->OnPlayingMusicChanged(index);
    };
    data->playModeChanged = [self](CoffeeMusicPlayMode mode) {
        if (CoffeeHousePanel* p = self.Get()) p->OnPlayModeChanged(mode);
    };
    UIMgr::OpenPanel(CoffeeMusicPanelData::PanelName, UILevel::Level1, data);
}

void CoffeeHousePanel::PlayNextMusic() {
    const int n = static_cast<int>(coffeeValidBGMList.size());
    if (n == 0) {
        // Nothing unlocked: no song to play and none current.
        ShowLog("no unlocked song");
        return;
    }
    const int v = curValidIdx < 0 ? 0 : curValidIdx;
    int next = 0;
    switch (playMode) {
    case CoffeeMusicPlayMode::RandomMode:
        next = static_cast<int>((v + RandomHelper::DrawBelow(n - 1) + 1) % n);
        break;
    case CoffeeMusicPlayMode::SingleMode:
        next = v % n;
        break;
    case CoffeeMusicPlayMode::SequenceMode:
        next = (v + 1) % n;
        break;
    }
    const int index = IndexOfSong(coffeeBGMList, coffeeValidBGMList[static_cast<std::size_t>(next)].id);
    if (index < 0) return;
    curIdx = index;
    PlayMusic(curIdx);
    QEventSystem::SendEvent(GameSystemEvents::OnCoffeeMusicChanged, EventArgs{curIdx});
}

void CoffeeHousePanel::PlayMusic(int index) {
    if (index < 0 || index >= static_cast<int>(coffeeBGMList.size())) return;
    const CafeBGM& song = coffeeBGMList[static_cast<std::size_t>(index)];
    curValidIdx = IndexOfSong(coffeeValidBGMList, song.id);
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    Engine::Ref<CoffeeHousePanel> self(this);
    audio->Play(
        song.bgmId,
        [self] {
            CoffeeHousePanel* p = self.Get();
            if (p && !p->hasExit) p->PlayNextMusic();
        },
        false, false, 1.0f, false);
}

void CoffeeHousePanel::OnPlayingMusicChanged(int musicIdx) {
    if (musicIdx < 0 || musicIdx >= static_cast<int>(coffeeBGMList.size())) return;
    curIdx = musicIdx;
    PlayMusic(curIdx);
}

void CoffeeHousePanel::OnPlayModeChanged(CoffeeMusicPlayMode playmode) { playMode = playmode; }

void CoffeeHousePanel::Leave() {
    hasExit = true;
    if (curIdx >= 0 && curIdx < static_cast<int>(coffeeBGMList.size())) {
        const int bgmId = coffeeBGMList[static_cast<std::size_t>(curIdx)].bgmId;
        ShowLog("stop coffee house music : " + std::to_string(bgmId));
        if (AudioManager* audio = AudioManager::Instance()) audio->Stop(bgmId, false);
    }
    if (mData && mData->exitSceneCallback) mData->exitSceneCallback();
}

NORVANE_REGISTER_PANEL(CoffeeHousePanel)

}  // namespace Norvane
