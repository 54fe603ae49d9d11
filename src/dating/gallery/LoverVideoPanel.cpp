/*
 * Shows one character's date scenes and replays a recorded one. OnShow fills CurrentData, and the
 * loop list then pulls its rows through OnGetItemByIndex, so an index in the list, in a row and in
 * a click refers to the same entry. A click on a played entry asks EDSProxy for the record, and
 * Replay branches on the dialogue's background: a still picture opens at once, while a room or
 * garden goes through a question and then ReplayInScene. Callbacks that must reach the panel later
 * hold an Engine::Ref and do nothing once it is gone.
 */
#include "dating/gallery/LoverVideoPanel.h"

#include "dating/CommonDateEvents.h"
#include "dating/SweetiePanel.h"
#include "dating/gallery/LoverVideoListItem.h"
#include "dating/gallery/LoverVideoPanelData.h"

#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "navigation/MainMapModel.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/eds/EDSProxy.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/DocModel.h"
#include "tables/GardenBGModel.h"
#include "tables/LoadingModel.h"
#include "tables/SPDialogueModel.h"
#include "tables/TexIconModel.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {
namespace {

constexpr const char* kRow = "LoverVideoListItem";

// Black at full alpha that closes itself: 0.6 in, 0.1 held, 0.6 out, 1.3 altogether. Both kinds of
// replay end with it.
void FadeBlack(UILevel level) {
    auto fade = std::make_shared<SpecialEffectPanelData>();
    fade->color = Engine::Color{0, 0, 0, 1};
    fade->autoClose = true;
    fade->entertime = 0.6f;
    fade->staytime = 0.1f;
    fade->leavetime = 0.6f;
    UIMgr::OpenPanel<SpecialEffectPanel>(level, fade);
}

// The part both replays share. The caller adds the ending and break callbacks, and for a still
// replay also recordBg.
std::shared_ptr<StandingPicDialogPanelData> ReplayData(const DateEvent& row,
                                                       const std::shared_ptr<SprotoType::SPDialogData>& spData) {
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = row.dialogueid;
    data->record = spData;
    data->isRecord = true;
    return data;
}

}  // namespace

// 0 until InitUI has set mData, and also when the panel was opened without gallery data.
int LoverVideoPanel::chrId() const { return mData ? mData->chrId : 0; }

void LoverVideoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<LoverVideoPanelData>(data);
    // With no data, or data of another type, an empty object stands in, so later code reads
    // character 0 and not a null pointer.
    if (!mData) mData = std::make_shared<LoverVideoPanelData>();
    list_ = PanelParts::Get<Engine::LoopListView>(gameObject(), "videoListView");
    // The list starts with no rows; OnShow sets the count once CurrentData is filled.
    list_->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
    // The row template the screen's template names, or one made here.
    if (!list_->HasItemTemplate(kRow)) {
        Engine::GameObject* row = PanelParts::Find<Engine::GameObject>(list_->gameObject(), kRow);
        if (!row) {
            row = PanelParts::Get<Engine::GameObject>(list_->gameObject(), kRow);
            // Only a row made here is sized; a row found below the list keeps its own size.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(row->transform())) rect->SetSizeDelta({650, 160});
        }
        // OnGetItemByIndex looks this component up on each item, so a template without it would
        // give rows with no data.
        if (!row->GetComponent<LoverVideoListItem>()) row->AddComponent<LoverVideoListItem>();
        list_->AddItemTemplate(row);
    }
}

void LoverVideoPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), "backBtn"), this, [this] { CloseSelf(false); });
}

void LoverVideoPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const int chr = chrId();
    // Read again at each show, so a scene played since the last show moves to the front. It must
    // be filled before the count is set, because the row callback reads it.
    CurrentData = DateEventModel::Instance().GetDateVideo(chr);
    // The title's document id follows the character: character 1 reads 1506 + 1 = 1507.
    PanelParts::Get<Engine::Text>(gameObject(), "title")->SetText(DocModel::Instance().GetDocContentById(kTitleDocBase + chr));
    // Stable, so table order holds within the played and the locked group: 11, 12, 13, 14 with
    // just 13 played becomes 13, 11, 12, 14.
    std::stable_partition(CurrentData.begin(), CurrentData.end(), [](const DateEvent& row) {
        return CommonDateEvents::CheckLoverVideoState(row.chr, row.dialogueid);
    });
    list_->SetListItemCount(static_cast<int>(CurrentData.size()), true);
    // Rows already on screen may hold entries from the previous show, even when the count is the
    // same.
    list_->RefreshAllShownItem();
}

void LoverVideoPanel::ClearUIComponents() { list_ = nullptr; }

// Gives the list a filled row, or null for an index outside CurrentData. An item without the row
// component goes back unfilled.
Engine::LoopListViewItem* LoverVideoPanel::OnGetItemByIndex(Engine::LoopListView* view, int index) {
    if (index < 0 || index >= static_cast<int>(CurrentData.size())) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(kRow);
    auto* row = item ? item->GetComponent<LoverVideoListItem>() : nullptr;
    if (!row) return item;
    item->gameObject()->SetName(std::string(kRow) + std::to_string(index));
    // Items are reused for other indexes, so the set-up and the click handler are done once per
    // item while the data is set on each call.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        Engine::Ref<LoverVideoPanel> self(this);
        // The handler uses the index it is handed, not the one of this call, because the item may
        // show another entry by the time it is pressed.
        row->onItemClick = [self](int i, const std::any&) {
            if (LoverVideoPanel* p = self.Get()) p->OnItemClick(i);
        };
    }
    // No entry has index -1, so no row counts as the current one.
    row->SetItemData(CurrentData[static_cast<std::size_t>(index)], index, -1);
    return item;
}

void LoverVideoPanel::OnItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(CurrentData.size())) return;
    // A copy, because the reply comes later and a new show may have refilled CurrentData by then.
    const DateEvent row = CurrentData[static_cast<std::size_t>(index)];
    // A locked entry ends here, before a request is sent.
    if (!CommonDateEvents::CheckLoverVideoState(row.chr, row.dialogueid)) return;
    auto* eds = ProxyManager::GetProxy<EDSProxy>();
    if (!eds) return;
    Engine::Ref<LoverVideoPanel> self(this);
    eds->RequestSpdialog(row.dialogueid, [self, row](const std::shared_ptr<SprotoType::SPDialogData>& spData) {
        // Without a record in the reply nothing opens and the gallery stays as it is.
        if (LoverVideoPanel* p = self.Get(); p && spData) p->Replay(row, spData);
    });
}

// For 1410 the map row is 1410 / 100 = 14 and the hour 1410 % 100 = 10. The result is empty when
// the map row is missing, the time part is not 1 to 3, or the picture has no icon row.
std::string LoverVideoPanel::StillPicture(int bgId) {
    const MainMap* map = MainMapModel::Instance().GetMainMapById(bgId / 100);
    if (!map) return {};
    int picId = 0;
    switch (TimeManager::GetTimePart(bgId % 100)) {
        case 1: picId = map->pic; break;
        case 2: picId = map->pic2; break;
        case 3: picId = map->pic3; break;
        default: return {};
    }
    const TexIcon* icon = TexIconModel::Instance().GetTexIconById(picId);
    return icon ? icon->picName : std::string();
}

// Background 1 is the room and 2 the garden. Other values, and a dialogue without a table row
// (taken as 0), replay over the still picture.
void LoverVideoPanel::Replay(const DateEvent& row, const std::shared_ptr<SprotoType::SPDialogData>& spData) {
    const SPDialogue* dialogue = SPDialogueModel::Instance().GetSPDialogueById(row.dialogueid);
    const int background = dialogue ? dialogue->backGround : 0;
    const int bgId = spData->bg_id();
    std::string scene;
    const Loading* loading = nullptr;
    if (background == 1) {
        scene = TimeManager::GetRoomScene(row.chr, bgId % 100);
        loading = LoadingModel::Instance().GetRandomLoading(1, row.chr, row.sptime, -1, 1);
    } else if (background == 2) {
        const int hour = bgId % 100;
        const GardenBGModel& garden = GardenBGModel::Instance();
        // The hour is the last two digits and the weather the hundreds digit: 1214 gives hour 14
        // and weather 12 % 10 = 2.
        const GardenBG* bg = garden.GetGardenBGByHour(hour, (bgId / 100) % 10);
        // A pair without a row falls back to hour 7 and weather 1. If that is missing too, the
        // scene name is empty and the loading row is picked with -1.
        if (!bg) bg = garden.GetGardenBGByHour(kGardenFallbackHour, kGardenFallbackWeather);
        scene = bg ? bg->res : std::string();
        loading = LoadingModel::Instance().GetRandomLoading(3, -1, TimeManager::GetTimePart(hour), bg ? bg->weather : -1, 1);
    } else {
        // Over a still picture of the place, without a scene change.
        auto data = ReplayData(row, spData);
        data->recordBg = StillPicture(bgId);
        // A finished and a broken-off replay end alike, and no screen has to be brought back
        // because this branch hides none.
        data->EndingCallback = [](int) { FadeBlack(UILevel::Level2); };
        data->BreakCallback = [] { FadeBlack(UILevel::Level2); };
        UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data);
        return;
    }
    const std::string text = DocModel::Instance().GetDocFormatById(kConfirmDoc, dialogue ? dialogue->name : std::string());
    Engine::Ref<LoverVideoPanel> self(this);
    // The answer comes after this method has returned, so the row, record and scene name are
    // captured by value. A button other than OK changes nothing.
    MessageBox::ShowWithCancel(kTitle, text, kGo, kNo, [self, row, spData, scene, loading](MsgBoxBtnType button) {
        LoverVideoPanel* p = self.Get();
        if (p && button == MsgBoxBtnType::OK) p->ReplayInScene(row, spData, scene, loading);
    });
}

void LoverVideoPanel::ReplayInScene(const DateEvent& row, const std::shared_ptr<SprotoType::SPDialogData>& spData,
                                    const std::string& scene, const Loading* loading) {
    // Must come before the loading panel opens, or that panel would be hidden along with the rest.
    UIMgr::HideAllShow();
    auto data = std::make_shared<LoadingPanelData>();
    data->SceneName = scene;
    // loading may be null when no row matched; loadingType then keeps its default.
    if (loading) data->loadingType = std::make_shared<LoadingRow>(LoadingRow{loading->res, loading->desc});
    // Captures the row and the record but not the panel, so the replay does not depend on the
    // gallery.
    data->callback = [row, spData] {
        // Back: a black fade, the main scene again, then the sweetheart page and this gallery.
        auto back = [] {
            FadeBlack(UILevel::Level3);
            // Both delays count from the same moment: the main scene loads at 0.8 and the screens
            // follow at 0.9, so they are shown after the load was asked for. Unscaled time keeps
            // them running whatever the time scale is.
            Engine::Delay(kSceneAfter, [] { Engine::SceneManager::LoadScene(kMainScene); }, Engine::DelayOptions().Unscaled());
            Engine::Delay(
                kShowAfter,
                [] {
                    UIMgr::ShowPanel<SweetiePanel>();
                    UIMgr::ShowPanel<LoverVideoPanel>();
                },
                Engine::DelayOptions().Unscaled());
        };
        auto replay = ReplayData(row, spData);
        // Ending and breaking off must both lead back, or the player would stay in the replay's
        // scene with the screens hidden.
        replay->EndingCallback = [back](int) { back(); };
        replay->BreakCallback = back;
        UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, replay);
    };
    UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, data);
}

NORVANE_REGISTER_PANEL(LoverVideoPanel)

}  // namespace Norvane
