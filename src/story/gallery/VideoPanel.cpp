/*
 * Lists replayable dialogues by tab and starts the replay of the one tapped. Each show requests
 * the records, RefreshData sorts them into tabs, and OnTableClick copies the chosen tab into
 * CurrentData, from which the list view draws its rows. A tap leads through a confirmation to the
 * CG scene, to a replay in a loaded scene, or to a replay over the gallery, with PlaceOf deciding
 * between the last two. Callbacks hold a Ref to the panel and check it, since replies and message
 * boxes can outlast it.
 */
#include "story/gallery/VideoPanel.h"

#include "mainscreen/MainPanel.h"
#include "story/eds/EDSProxy.h"
#include "story/gallery/CGControl.h"
#include "story/gallery/VideoListItem.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"

#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "navigation/MainMapModel.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "tables/DocModel.h"
#include "tables/GardenBGModel.h"
#include "tables/LoadingModel.h"
#include "tables/SPDialogueModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(VideoPanel)

namespace {

// Both delays count from the moment a replay ends; the gallery returns 0.1 s after the unloading
// of the scene has been started.
constexpr float kUnloadAfter = 0.8f, kShowAfter = 0.9f;
constexpr int kGardenFallbackHour = 7, kGardenFallbackWeather = 1;

EDSProxy* Eds() { return ProxyManager::GetProxy<EDSProxy>(); }

void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id, false, false, 1.0f);
}

}  // namespace

void VideoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<VideoPanelData>(data);
    if (!mData) mData = std::make_shared<VideoPanelData>();
    Engine::GameObject* root = gameObject();
    topRoot_ = PanelParts::Get<Engine::GameObject>(root, "topRoot");
    videoList_ = PanelParts::Get<Engine::LoopListView>(root, "videoList");
    scrollbar_ = PanelParts::Get<Engine::CanvasGroup>(root, "scrollbar");
    leftList_ = PanelParts::Get<Engine::CanvasGroup>(root, "leftList");
    tableGroup_ = PanelParts::Get<TableGroup>(root, "leftList/tableGroup");
    leftBtnGroup.clear();
    // Parts are numbered from 1 and tabs from 0, so tab 0 is tableBtn_1. A missing button still
    // adds an empty entry to leftBtnGroup, which keeps its index equal to the tab number.
    for (int i = 0; i < kTabs; ++i) {
        const std::string path = fmt::format("leftList/tableGroup/tableBtn_{}", i + 1);
        tableBtn_[i] = PanelParts::Get<Engine::Button>(root, path);
        leftBtnGroup.emplace_back(tableBtn_[i] ? tableBtn_[i]->gameObject() : nullptr);
    }
    Engine::Ref<VideoPanel> self(this);
    // The list starts empty, and OnTableClick sets the real count once records have arrived.
    videoList_->InitListView(0, [self](Engine::LoopListView* list, int index) -> Engine::LoopListViewItem* {
        VideoPanel* p = self.Get();
        return p ? p->OnGetItemByIndex(list, index) : nullptr;
    });
    if (TableGroup* group = tableGroup_.Get()) {
        // The tabs are built here only when the template brings none of its own.
        if (group->tableChilds.empty())
            for (auto& button : tableBtn_) {
                if (!button) continue;
                // The tab answers through its own button.
                auto* tab = button->gameObject()->GetOrAddComponent<TableBtn>();
                tab->button = button.Get();
                if (Engine::GameObject* on = PanelParts::Find<Engine::GameObject>(button->gameObject(), "active")) tab->activeGo = on;
                if (Engine::GameObject* off = PanelParts::Find<Engine::GameObject>(button->gameObject(), "deactive")) tab->deactiveGo = off;
                group->tableChilds.push_back({tab, {}, {}});
            }
        group->InitChild(0, [self](int index) {
            if (VideoPanel* p = self.Get()) p->OnTableClick(index);
        });
    }
}

void VideoPanel::RegisterUIEvent() {
    // Relies on topRoot_ from InitUI; without that part no bar, and so no back button, is created.
    if (Engine::GameObject* top = topRoot_.Get()) {
        Engine::Ref<VideoPanel> self(this);
        CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                          [self] {
                                                              if (VideoPanel* p = self.Get()) p->OnBackBtnClick();
                                                          }),
                                         top->transform());
    }
}

void VideoPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    CurrentTable = 0;
    // Until the reply arrives only the first tab is shown; RefreshData then decides for each tab
    // by its records.
    for (int i = 0; i < kTabs; ++i)
        if (Engine::GameObject* button = leftBtnGroup[static_cast<std::size_t>(i)].Get()) button->SetActive(i == 0);
    LoadData();
}

void VideoPanel::LoadData() {
    dataInfo.clear();
    EDSProxy* eds = Eds();
    // Without the proxy there will be no reply to wait for, so the refresh runs at once and hides
    // the empty lists.
    if (!eds) {
        RefreshData();
        return;
    }
    Engine::Ref<VideoPanel> self(this);
    eds->RequestGetAllSPDialog([self] {
        if (VideoPanel* p = self.Get()) p->RefreshData();
    });
}

void VideoPanel::RefreshData() {
    dataInfo.clear();
    if (EDSProxy* eds = Eds()) dataInfo = eds->GetAllVideoSpDialog();
    // Finds the lowest tab that has records. If only tabs 2 and 4 have some, the other buttons are
    // hidden and the gallery opens on tab 2. When no tab has any, the tab column and the list are
    // hidden and no tab is selected.
    int first = -1;
    for (int i = 0; i < kTabs; ++i) {
        const bool has = !dataInfo[i].empty();
        if (Engine::GameObject* button = leftBtnGroup[static_cast<std::size_t>(i)].Get()) button->SetActive(has);
        if (has && first < 0) first = i;
    }
    const bool any = first >= 0;
    if (Engine::CanvasGroup* tabs = leftList_.Get()) tabs->gameObject()->SetActive(any);
    if (Engine::LoopListView* list = videoList_.Get()) list->gameObject()->SetActive(any);
    if (!any) return;
    if (TableGroup* group = tableGroup_.Get()) group->SetTable(first);
    OnTableClick(first);
}

void VideoPanel::OnTableClick(int index) {
    PlaySound(kTabSound);
    ShowLog(fmt::format("tab {0}", index));
    CurrentTable = index;
    CurrentData.clear();
    // Records in state 0 are left out. Row indices refer to this filtered list and not to
    // dataInfo, so it has to be complete before the list view gets its count.
    for (const Record& r : dataInfo[index])
        if (r && r->state() != 0) CurrentData.push_back(r);
    if (Engine::LoopListView* list = videoList_.Get()) {
        list->SetListItemCount(static_cast<int>(CurrentData.size()));
        // Two tabs can hold the same number of records, so the visible rows are refilled even when
        // the count has not changed.
        list->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* VideoPanel::OnGetItemByIndex(Engine::LoopListView* listView, int index) {
    // Null tells the list view that there is no row at this place.
    if (index < 0 || index >= static_cast<int>(CurrentData.size())) return nullptr;
    const Record& record = CurrentData[static_cast<std::size_t>(index)];
    if (!record) return nullptr;
    Engine::LoopListViewItem* item = listView->NewListViewItem(VideoListItem::kName);
    if (!item) return nullptr;
    // Each shown row named by its place (VideoListItem1 at the top), so a path names one row.
    item->gameObject()->SetName(fmt::format("{}{}", VideoListItem::kName, index + 1));
    auto* row = item->GetOrAddComponent<VideoListItem>();
    // List items are reused, so the setup and the click handler are attached only on first use.
    // The handler receives the index at the time of the tap and therefore stays right when the
    // item later shows another record.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        Engine::Ref<VideoPanel> self(this);
        row->onItemClick = [self](int i, const std::any& clickData) {
            if (VideoPanel* p = self.Get()) p->OnVideoItemClick(i, clickData);
        };
    }
    row->SetItemData(std::any(record), index, -1);
    return item;
}

void VideoPanel::OnVideoItemClick(int index, const std::any&) {
    PlaySound(kRowSound);
    // The list may have been rebuilt since the row was drawn, so the index is checked again before
    // use.
    if (index < 0 || index >= static_cast<int>(CurrentData.size()) || !CurrentData[static_cast<std::size_t>(index)]) return;
    const Record record = CurrentData[static_cast<std::size_t>(index)];
    Engine::Ref<VideoPanel> self(this);
    if (record->id() == kCGDialogue) {
        Engine::Log::Debug("Is CG");
        MessageBox::ShowWithCancel(kTitle, kCGText, kGo, kNo, [self](MsgBoxBtnType button) {
            VideoPanel* p = self.Get();
            if (!p || button != MsgBoxBtnType::OK) return;
            p->gameObject()->SetActive(false);
            // Has to be set before the scene is loaded, because the control takes a set callback
            // as the sign of a replay. The panel is only deactivated meanwhile, and the callback
            // brings it back and unloads the scene.
            CGControl::callback = [self] {
                if (VideoPanel* panel = self.Get()) panel->gameObject()->SetActive(true);
                Engine::SceneManager::UnloadSceneAsync(kCGScene);
            };
            Engine::SceneManager::LoadSceneAsync(kCGScene, Engine::LoadSceneMode::Additive);
        });
        return;
    }
    if (EDSProxy* eds = Eds())
        eds->RequestSpdialog(record->id(), [self](const Record& fetched) {
            if (VideoPanel* p = self.Get(); p && fetched) p->ReviewSpd(fetched);
        });
}

// Chooses the scene by the dialogue's background kind. An empty scene, left by a missing table row
// or another kind, makes ReviewSpd replay over the gallery.
VideoPanel::ReplayPlace VideoPanel::PlaceOf(const SprotoType::SPDialogData& data) {
    ReplayPlace place;
    const SPDialogue* row = SPDialogueModel::Instance().GetSPDialogueById(data.id());
    if (!row) return place;
    // The last two digits of bg_id are the hour, and for the garden the hundreds digit is the
    // weather: 1314 means hour 14 and weather 3.
    const int hour = data.bg_id() % 100;
    const int chr = data.chr();
    switch (row->backGround) {
        case 1:
            // The values follow the order of ReplayPlace: scene, system, chr, timePart, weather,
            // love. Here the time part is the current one, while the garden below takes it from
            // the recorded hour.
            place = {TimeManager::GetRoomScene(chr, hour), 1, chr, TimeManager::GetCurTimePart(), -1, -1};
            break;
        case 2: {
            const GardenBGModel& garden = GardenBGModel::Instance();
            const GardenBG* bg = garden.GetGardenBGByHour(hour, (data.bg_id() / 100) % 10);
            // A garden hour and weather without a row falls back to hour 7, weather 1. If that row
            // is missing too, the scene stays empty and the replay runs over the gallery.
            if (!bg) bg = garden.GetGardenBGByHour(kGardenFallbackHour, kGardenFallbackWeather);
            place = {bg ? bg->res : std::string(), 3, -1, TimeManager::GetTimePart(hour), bg ? bg->weather : -1, 0};
            break;
        }
        case 4:
            place = {kIndoorScene, 1, chr, TimeManager::GetCurTimePart(), -1, -1};
            break;
        case 5:
            place = {TimeManager::GetCoffeeScene(hour), 5, chr, TimeManager::GetCurTimePart(), -1, -1};
            break;
        default:
            break;
    }
    return place;
}

std::string VideoPanel::StillPicture(const SprotoType::SPDialogData& data) {
    // Here everything above the last two digits of bg_id is the map id, so 1314 gives map 13 at
    // hour 14. The time part of the hour then selects one of the map's three pictures.
    const MainMap* map = MainMapModel::Instance().GetMainMapById(data.bg_id() / 100);
    if (!map) return {};
    int picId = 0;
    switch (TimeManager::GetTimePart(data.bg_id() % 100)) {
        case 1: picId = map->pic; break;
        case 2: picId = map->pic2; break;
        case 3: picId = map->pic3; break;
        default: return {};
    }
    const TexIcon* icon = TexIconModel::Instance().GetTexIconById(picId);
    return icon ? icon->picName : std::string();
}

void VideoPanel::ReviewSpd(const Record& data) {
    if (!data) return;
    const SPDialogue* row = SPDialogueModel::Instance().GetSPDialogueById(data->id());
    const std::string text = DocModel::Instance().GetDocFormatById(kConfirmDoc, row ? row->name : std::string());
    Engine::Ref<VideoPanel> self(this);
    // The handler holds its own share of the record, which keeps it alive until the player
    // answers, even if the list is refetched meanwhile.
    MessageBox::ShowWithCancel(kTitle, text, kGo, kNo, [self, data](MsgBoxBtnType button) {
        VideoPanel* p = self.Get();
        if (!p || button != MsgBoxBtnType::OK) return;
        const ReplayPlace place = PlaceOf(*data);
        if (place.scene.empty()) p->ReplayHere(data);
        else p->ReplayInScene(data, place);
    });
}

// Fades to black in 0.6 s, holds for 0.1 s and clears in 0.6 s, 1.3 s in all, then closes itself.
void VideoPanel::FadeBlack(UILevel level) {
    auto fade = std::make_shared<SpecialEffectPanelData>();
    fade->color = Engine::Color{0, 0, 0, 1};
    fade->autoClose = true;
    fade->entertime = 0.6f;
    fade->staytime = 0.1f;
    fade->leavetime = 0.6f;
    UIMgr::OpenPanel<SpecialEffectPanel>(level, fade);
}

void VideoPanel::ReplayInScene(const Record& data, const ReplayPlace& place) {
    UIMgr::HidePanel<MainPanel>();
    auto loading = std::make_shared<LoadingPanelData>();
    loading->SceneName = place.scene;
    loading->loadSceneMode = Engine::LoadSceneMode::Additive;
    // Without a matching row loadingType stays unset and the loading panel still opens.
    if (const Loading* row =
            LoadingModel::Instance().GetRandomLoading(place.system, place.chr, place.timePart, place.weather, place.love))
        loading->loadingType = std::make_shared<LoadingRow>(LoadingRow{row->res, row->desc});
    // Copied because place belongs to the caller and is gone by the time the loading callback
    // runs.
    const std::string scene = place.scene;
    loading->callback = [data, scene] {
        UIMgr::HideAllShow();
        // Shared by the normal ending and by leaving early, so either way the scene is unloaded
        // and the gallery returns. It captures only the scene name and shows the panel by NAME, so
        // it needs no pointer to this object.
        auto back = [scene] {
            FadeBlack(UILevel::Level3);
            // Unscaled time lets the return go on even when the game's time scale is zero.
            Engine::Delay(kUnloadAfter, [scene] { Engine::SceneManager::UnloadSceneAsync(scene); },
                          Engine::DelayOptions().Unscaled());
            Engine::Delay(kShowAfter, [] { UIMgr::ShowPanel(NAME); }, Engine::DelayOptions().Unscaled());
        };
        auto replay = std::make_shared<StandingPicDialogPanelData>();
        replay->m_SPDialogMsgBody.Id = data->id();
        replay->record = data;
        replay->isRecord = true;
        replay->EndingCallback = [back](int) { back(); };
        replay->BreakCallback = back;
        UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level1, replay);
    };
    UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, loading);
}

// The gallery stays open underneath and no scene was loaded, so the end needs only a fade, with
// nothing to unload or show again.
void VideoPanel::ReplayHere(const Record& data) {
    auto replay = std::make_shared<StandingPicDialogPanelData>();
    replay->m_SPDialogMsgBody.Id = data->id();
    replay->record = data;
    replay->isRecord = true;
    replay->recordBg = StillPicture(*data);
    replay->EndingCallback = [](int) { FadeBlack(UILevel::Level2); };
    replay->BreakCallback = [] { FadeBlack(UILevel::Level2); };
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level1, replay);
}

void VideoPanel::OnBackBtnClick() { UIMgr::BackToMain(); }

void VideoPanel::OnBeforeDestroy() {
    // Delayed calls registered for this panel are dropped before the base class tears it down, so
    // none of them runs on a destroyed object.
    Engine::KillDelayedTarget(this);
    UIPanel::OnBeforeDestroy();
}

void VideoPanel::ClearUIComponents() {
    topRoot_ = nullptr;
    videoList_ = nullptr;
    scrollbar_ = leftList_ = nullptr;
    tableGroup_ = nullptr;
    for (auto& b : tableBtn_) b = nullptr;
}

}  // namespace Norvane
