/*
 * Runs the map screen: place buttons on a separately loaded map scene, a news or hot-search box, a
 * date line and marks at the screen's edges. Entering requests the map data, loads the scene and
 * then opens the panel. The service's records are read into members on each show and each data
 * event, while the scene hands over its view through OnEnterBigMap. The buttons need both, so
 * whichever comes later starts the build. They are kept by place id and reused by later refreshes,
 * and leaving by the back button also unloads the scene.
 */
#include "navigation/BigMapPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "navigation/BackgroundDragUI.h"
#include "navigation/BigMapSceneView.h"
#include "navigation/CommonScenePanel.h"
#include "navigation/GardenEntry.h"
#include "navigation/MainMapHottestModel.h"
#include "navigation/MainMapNewsModel.h"
#include "navigation/MapSceneBtnView.h"
#include "mainscreen/EventRecords.h"
#include "navigation/OpenTempleFair.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/MainMapDateData.h"
#include "protocol/SprotoType/MainMapEventData.h"
#include "protocol/SprotoType/MainMapSceneData.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UGUIHelper.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(BigMapPanel)

namespace {

// Fetched anew at each use and possibly null, so every caller tests the result.
GameActivityProxy* Service() { return ProxyManager::GetProxy<GameActivityProxy>(); }

// This helper and the two below ignore a null part, so the refresh methods need no check of their
// own before each call.
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetSprite(Engine::Image* image, const char* sprite) {
    if (image) image->SetSprite(sprite);
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// ---- opening ----

void BigMapPanel::Enter() {
    GameActivityProxy* service = Service();
    if (!service) {
        Engine::Log::Warn("[ BigMapPanel:]no event service to fetch the map");
        return;
    }
    // Opening waits for the request's callback, so the first show can already read the map data
    // from the service.
    service->RequestMainMapData([] { OpenBehindLoading(); });
}

void BigMapPanel::OpenBehindLoading() {
    // The panel is opened from the load's callback and not beside it, because its buttons are
    // built inside the loaded scene.
    UGUIHelper::LoadSceneBehindLoading(SceneName, MapLoadingSystem, [] {
        UIMgr::OpenPanel<BigMapPanel>(UILevel::Level1, std::make_shared<BigMapPanelData>());
    });
}

// ---- life ----

void BigMapPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<BigMapPanelData>(data);
    // An entry left over here would make InitSceneUICo take the refresh path and skip the paced
    // first build.
    sceneUIData_.clear();
    Engine::GameObject* root = gameObject();
    back_ = PanelParts::Get<CommonTopBarInfo>(root, "topRoot")->backBtn();
    // The lookup goes by component type, so plain objects are reached through their RectTransform.
    news_ = PanelParts::Get<Engine::RectTransform>(root, "news")->gameObject();
    newsbg_ = PanelParts::Get<Engine::Image>(root, "news/newsbg");
    newsbgicon_ = PanelParts::Get<Engine::Image>(root, "news/newsbgicon");
    newstitlebg_ = PanelParts::Get<Engine::Image>(root, "news/newstitlebg");
    newstitle_ = PanelParts::Get<Engine::Text>(root, "news/newstitle");
    newsdate_ = PanelParts::Get<Engine::Text>(root, "news/newsdate");
    newsdesc_ = PanelParts::Get<Engine::Text>(root, "news/newsdesc");
    likeBtn_ = PanelParts::Get<Engine::Button>(root, "news/likeBtn");
    likeimg_ = PanelParts::Get<Engine::Image>(root, "news/likeBtn/likeimg");
    dislikeBtn_ = PanelParts::Get<Engine::Button>(root, "news/dislikeBtn");
    dislikeimg_ = PanelParts::Get<Engine::Image>(root, "news/dislikeBtn/dislikeimg");
    date_ = PanelParts::Get<Engine::RectTransform>(root, "date")->gameObject();
    datebg_ = PanelParts::Get<Engine::RectTransform>(root, "date/datebg");
    dateInfo_ = PanelParts::Get<Engine::Text>(root, "date/date_info");
    left_ = PanelParts::Get<Engine::Image>(root, "left");
    right_ = PanelParts::Get<Engine::Image>(root, "right");
    lRedPoint_ = PanelParts::Get<Engine::RectTransform>(root, "left/lRedPoint")->gameObject();
    rRedPoint_ = PanelParts::Get<Engine::RectTransform>(root, "right/rRedPoint")->gameObject();
}

void BigMapPanel::RegisterUIEvent() {
    subscriptions_.Listen<&BigMapPanel::OnEnterBigMap>(GameSystemEvents::OnEnterBigMap, this);
    subscriptions_.Listen<&BigMapPanel::OnMainMapDataUpdate>(GameSystemEvents::OnMainMapDataUpdate, this);
    // Only the panel's own buttons are bound here. The place buttons do not exist yet and get
    // their callback when they are built.
    UIInput::AddOnClickEvent(back_.Get(), this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickEvent(likeBtn_.Get(), this, [this] { OnLikeBtnClick(); });
    UIInput::AddOnClickEvent(dislikeBtn_.Get(), this, [this] { OnDislikeBtnClick(); });
}

void BigMapPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    QEventSystem::SendEvent(GameSystemEvents::OnBigMapWndOpen);
    RefreshAll();
}

// A push refreshes every part, whichever record changed. Buttons already built are reused, so this
// does not rebuild the map.
void BigMapPanel::OnMainMapDataUpdate(int, const EventArgs&) { RefreshAll(); }

void BigMapPanel::RefreshAll() {
    // Has to run first: the three refreshes below read only the members it fills.
    ReadMapData();
    RefreshMapEvent();
    RefreshMapDate();
    RefreshMapScene();
}

// Without a service all three records become null. The date line then hides, while the news box
// and the place buttons stay as they were.
void BigMapPanel::ReadMapData() {
    GameActivityProxy* service = Service();
    _mainMapSceneData = service ? service->GetMainMapSceneData() : nullptr;
    _mainMapEventData = service ? service->GetMainMapEventData() : nullptr;
    _mainMapDateData = service ? service->GetMainMapDateData() : nullptr;
}

void BigMapPanel::OnEnterBigMap(int, const EventArgs& args) {
    BigMapSceneView* const* view = EventArg::Get<BigMapSceneView*>(args, 0);
    // Two cases are caught here: the event came without a usable argument, or the view it carries
    // is null.
    if (!view || !*view) return;
    sceneView_ = *view;
    if (BackgroundDragUI* drag = (*view)->dragUI()) {
        // The callback is stored in the scene's drag component, which can outlive this panel. The
        // reference gives null once the panel is gone, where a captured this would dangle.
        Engine::Ref<BigMapPanel> self(this);
        drag->ondrag = [self](Engine::Camera* camera, Engine::RectTransform* map) {
            if (BigMapPanel* panel = self.Get()) panel->OnDrag(camera, map);
        };
    }
    // The view may arrive after OnEnable has run, whose call then had nothing to act on, or while
    // the screen is covered. The touch state is therefore set from the visibility of this moment.
    SetMapTakesTaps(gameObject()->activeInHierarchy());
    RefreshMapScene();
}

void BigMapPanel::OnEnable() {
    UIPanel::OnEnable();
    SetMapTakesTaps(true);
}

void BigMapPanel::OnDisable() {
    SetMapTakesTaps(false);
    UIPanel::OnDisable();
}

void BigMapPanel::SetMapTakesTaps(bool on) {
    BigMapSceneView* view = sceneView_.Get();
    if (!view) return;
    // Dragging and tapping are switched separately: the drag component is turned off itself, the
    // buttons through the canvas group below.
    if (BackgroundDragUI* drag = view->dragUI()) drag->SetEnabled(on);
    // The map's canvas is its scene's own: while another screen hides this one, neither the map
    // nor its place buttons take a tap.
    view->gameObject()->GetOrAddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(on);
}

void BigMapPanel::OnBeforeDestroy() {
    // The fades of all place buttons share one id, so this single call stops them all before the
    // panel goes.
    Engine::Tweens::Kill(FadeTweenId);
    UIPanel::OnBeforeDestroy();
}

// Drops only the panel's own parts. The place buttons belong to the map scene and are not touched
// here.
void BigMapPanel::ClearUIComponents() {
    back_ = likeBtn_ = dislikeBtn_ = nullptr;
    newsbg_ = newsbgicon_ = newstitlebg_ = likeimg_ = dislikeimg_ = left_ = right_ = nullptr;
    newstitle_ = newsdate_ = newsdesc_ = dateInfo_ = nullptr;
    news_ = date_ = lRedPoint_ = rRedPoint_ = nullptr;
    datebg_ = nullptr;
}

// The screen works through its event subscriptions, so a message arriving by this way is
// unexpected and is logged as an error.
void BigMapPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ BigMapPanel:]framework message {} is not handled by this screen", eventId);
}

// ---- the place buttons ----

BigMapSceneView* BigMapPanel::sceneView() const { return sceneView_.Get(); }
MapSceneBtnView* BigMapPanel::currentView() const { return currentView_.Get(); }

// Null means either that the place never had a button or that its button has since been destroyed;
// PlaceButton treats both alike and may build a new one.
MapSceneBtnView* BigMapPanel::SceneButton(int placeId) const {
    auto it = sceneUIData_.find(placeId);
    return it == sceneUIData_.end() ? nullptr : it->second.Get();
}

void BigMapPanel::RefreshMapScene() {
    if (!gameObject()->activeInHierarchy()) {
        // A routine cannot run on a hidden screen: the refresh runs at once.
        if (sceneView_ && _mainMapSceneData && !_mainMapSceneData->empty()) RefreshSceneUI();
        return;
    }
    // On a visible screen the work goes to a routine, because the first build waits between
    // buttons.
    if (sceneView_) StartCoroutine(InitSceneUICo());
}

Engine::Routine BigMapPanel::InitSceneUICo() {
    if (!sceneView_ || !_mainMapSceneData || _mainMapSceneData->empty()) co_return;
    // One entry is enough to count as built, even if the paced build is still running. A push in
    // that time creates the remaining buttons at once; the running build then finds them by id and
    // makes no second copies.
    if (!sceneUIData_.empty()) {
        ShowLog("RefreshSceneUI");
        RefreshSceneUI();
        co_return;
    }
    ShowLog("InitSceneUI");
    co_await InitSceneUI();
}

// Brings one place's button in line with its record, by creating, showing or hiding it. Returns
// the button the caller has to set up, or null if there is none.
MapSceneBtnView* BigMapPanel::PlaceButton(const GameActivityProxy::SceneRecord& record) {
    if (!record) return nullptr;
    const MainMap* row = MainMapModel::Instance().GetMainMapById(record->id());
    // Sub-places get no button of their own on the map; they are reached by unfolding their main
    // place.
    if (!row || row->level == MainMapModel::SubPlace || row->show != MainMapModel::Shown) return nullptr;
    MapSceneBtnView* button = SceneButton(row->id);
    if (record->state() != 1) {
        // A place that is not open has no button; one it had is hidden.
        if (button) button->gameObject()->SetActive(false);
        return nullptr;
    }
    // An event place needs activity_state 1 on top of state 1. If its event is off, an existing
    // button is hidden but still returned for setup, and a missing one is not created until the
    // event runs.
    if (row->type == MainMapModel::EventPlace) {
        const bool on = record->activity_state() == 1;
        if (button) {
            button->gameObject()->SetActive(on);
            return button;
        }
        if (!on) return nullptr;
    } else if (button) {
        button->gameObject()->SetActive(true);
        return button;
    }
    // Reached only by an open place that has no button yet and, if it is an event place, whose
    // event is running.
    return CreateSceneUI(*row);
}

Engine::Routine BigMapPanel::InitSceneUI() {
    BigMapSceneView* view = sceneView_.Get();
    if (!view) co_return;
    // The template serves only as the source of copies and must not show up as a place itself.
    if (MapSceneBtnView* templ = view->view()) templ->gameObject()->SetActive(false);
    // A copy: a push during the waits changes the stored list in place.
    const std::vector<GameActivityProxy::SceneRecord> records = *_mainMapSceneData;
    // The panel can be destroyed during a wait. Each turn of the loop therefore goes through this
    // reference and checks the panel and the scene view again before using either.
    Engine::Ref<BigMapPanel> self(this);
    for (const auto& record : records) {
        BigMapPanel* panel = self.Get();
        if (!panel || !panel->sceneView_) co_return;
        MapSceneBtnView* button = panel->PlaceButton(record);
        // A place without a button costs no wait: ten records of which three yield a button take
        // three steps, not ten.
        if (!button) continue;
        if (const MainMap* row = MainMapModel::Instance().GetMainMapById(record->id()))
            button->Init(*row, [self](const MainMap& r, MapSceneBtnView* b) {
                if (BigMapPanel* p = self.Get()) p->OnPlaceBtnClick(r, b);
            });
        // The pause after each button makes them appear one after another.
        co_await Engine::WaitSeconds(BuildStep);
    }
}

// Makes the same pass as InitSceneUI but without waits. It creates missing buttons too, so it also
// serves as the first build while the screen is hidden.
void BigMapPanel::RefreshSceneUI() {
    if (!sceneView_ || !_mainMapSceneData) return;
    if (MapSceneBtnView* templ = sceneView_->view()) templ->gameObject()->SetActive(false);
    Engine::Ref<BigMapPanel> self(this);
    const std::vector<GameActivityProxy::SceneRecord> records = *_mainMapSceneData;
    for (const auto& record : records) {
        MapSceneBtnView* button = PlaceButton(record);
        if (!button) continue;
        // The button keeps this callback and lives in the map scene, so it holds a reference to
        // the panel that may turn null, not a plain pointer.
        if (const MainMap* row = MainMapModel::Instance().GetMainMapById(record->id()))
            button->Init(*row, [self](const MainMap& r, MapSceneBtnView* b) {
                if (BigMapPanel* p = self.Get()) p->OnPlaceBtnClick(r, b);
            });
    }
}

MapSceneBtnView* BigMapPanel::CreateSceneUI(const MainMap& row) {
    BigMapSceneView* view = sceneView_.Get();
    MapSceneBtnView* templ = view ? view->view() : nullptr;
    Engine::GameObject* picture = view ? view->mapPicture() : nullptr;
    if (!templ || !picture) {
        ShowLog("the map scene has no place-button template");
        return nullptr;
    }
    // Made a child of the map picture, so the row's coordinates are relative to the map and not to
    // the screen.
    Engine::GameObject* copy = Engine::Instantiate(*templ->gameObject(), picture);
    copy->SetName(fmt::format("SceneBtn_{}", row.id));
    const auto [x, y] = MainMapModel::Coord(row);
    copy->transform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
    copy->transform()->SetLocalScale({1, 1, 1});
    // The template was switched off before the build, so the copy has to be switched on.
    copy->SetActive(true);
    auto* button = copy->GetComponent<MapSceneBtnView>();
    if (!button) return nullptr;
    // From here on SceneButton finds this place, which is what keeps later passes from creating it
    // again.
    sceneUIData_[row.id] = button;
    Engine::CanvasGroup* group = copy->GetOrAddComponent<Engine::CanvasGroup>();
    // The button starts invisible and fades in. The shared id lets OnBeforeDestroy stop a fade
    // that is still running.
    group->SetAlpha(0);
    Engine::UiTweens::Fade(group, 1, FadeSeconds).SetId(FadeTweenId);
    return button;
}

// ---- the event box, the date, the edges ----

void BigMapPanel::RefreshMapEvent() {
    const auto& event = _mainMapEventData;
    // Without a record the box keeps what it last showed.
    if (!event) return;
    // Type 1 is news, which cannot be voted on. Any other type is shown as a hot search with both
    // vote buttons.
    if (event->event_type() == 1) {
        SetShown(likeBtn_ ? likeBtn_->gameObject() : nullptr, false);
        SetShown(dislikeBtn_ ? dislikeBtn_->gameObject() : nullptr, false);
        SetSprite(newsbg_.Get(), "MainMap_img_news_bg");
        SetSprite(newsbgicon_.Get(), "MainMap_icon_news");
        SetSprite(newstitlebg_.Get(), "MainMap_img_news_namebg");
        SetText(newstitle_.Get(), NewsTitle);
        // The event id is looked up in a table that depends on the type, so the same number means
        // different rows for news and for a hot search. A missing row clears the text, so no old
        // description stays behind.
        const MainMapNews* row = MainMapNewsModel::Instance().GetMainMapNewsById(event->event_id());
        SetText(newsdesc_.Get(), row ? row->desc : std::string());
    } else {
        SetShown(likeBtn_ ? likeBtn_->gameObject() : nullptr, true);
        SetShown(dislikeBtn_ ? dislikeBtn_->gameObject() : nullptr, true);
        SetSprite(newsbg_.Get(), "MainMap_img_Hotsearch_bg");
        SetSprite(newsbgicon_.Get(), "MainMap_icon_Hotsearch");
        SetSprite(newstitlebg_.Get(), "MainMap_img_Hotsearch_namebg");
        SetText(newstitle_.Get(), HotSearchTitle);
        const MainMapHottest* row = MainMapHottestModel::Instance().GetMainMapHottestById(event->event_id());
        SetText(newsdesc_.Get(), row ? row->desc : std::string());
        // 0 is no vote yet, 1 a like and 2 a dislike, the same numbers the two vote buttons send.
        // Both buttons take taps only at 0, so a vote cannot be changed here. Another value, such
        // as 3, locks the buttons and leaves their pictures as they were.
        const int like = event->like();
        if (Engine::Button* b = likeBtn_.Get()) b->SetInteractable(like == 0);
        if (Engine::Button* b = dislikeBtn_.Get()) b->SetInteractable(like == 0);
        if (like == 0) {
            SetSprite(likeimg_.Get(), "MainMap_btn_like_gray");
            SetSprite(dislikeimg_.Get(), "MainMap_btn_dislike_gray");
        } else if (like == 1) {
            SetSprite(likeimg_.Get(), "MainMap_btn_like");
            SetSprite(dislikeimg_.Get(), "MainMap_btn_dislike_gray");
        } else if (like == 2) {
            SetSprite(likeimg_.Get(), "MainMap_btn_like_gray");
            SetSprite(dislikeimg_.Get(), "MainMap_btn_dislike");
        }
    }
    // The box carries today's date for either type, not a date of the event. Month and day are not
    // padded, so the third month prints as 3.
    const DateTime today = TimeManager::CurrentDateTime();
    SetText(newsdate_.Get(), fmt::format("{0}/{1}/{2}", today.Year(), today.Month(), today.Day()));
}

void BigMapPanel::RefreshMapDate() {
    // Hidden first, so that the early return below leaves no old date on the screen.
    SetShown(date_.Get(), false);
    const auto& record = _mainMapDateData;
    // A scene id of -1 marks a record that holds no date.
    if (!record || record->date_scene_id() == -1) return;
    SetShown(date_.Get(), true);
    const DateTime when = TimeManager::GetCurrentDateTime(record->date_dt());
    const std::string place = MainMapModel::Instance().GetPlaceName(record->date_scene_id());
    Engine::Text* info = dateInfo_.Get();
    // Hour and minute are padded to two digits: 9 and 5 give "09:05".
    SetText(info, fmt::format("{0} {1:02}:{2:02}", place, when.Hour(), when.Minute()));
    // Measured only after the new text is set. A text 240 wide gives a background of 340, and the
    // height stays as it is.
    if (Engine::RectTransform* bg = datebg_.Get(); bg && info)
        bg->SetSizeDelta({info->preferredWidth() + 100, bg->sizeDelta().y});
}

void BigMapPanel::OnDrag(Engine::Camera*, Engine::RectTransform* map) {
    BigMapSceneView* view = sceneView_.Get();
    if (!map || !view || !view->dragUI()) return;
    const float x = map->localPosition().x;
    const float range = view->dragUI()->rangeX;
    // Each edge image shows while the map can still move that way. With a range of 500, the left
    // one goes off at x = 500, the right one at -500, and in between both are on.
    if (Engine::Image* l = left_.Get()) l->SetEnabled(x < range);
    if (Engine::Image* r = right_.Get()) r->SetEnabled(x > -range);
    bool leftMarked = false, rightMarked = false;
    for (const auto& [id, held] : sceneUIData_) {
        MapSceneBtnView* button = held.Get();
        // Only places with a date or an event point count for the edge marks.
        if (!button || !(button->hasDatePoint || button->hasEventPoint)) continue;
        // The button's place on the map plus the map's own shift: a button at -900 on a map moved
        // by 300 stands at -600, and it marks the left edge if EdgeDistance is below 600.
        const float at = button->transform()->localPosition().x + x;
        if (at < -EdgeDistance) leftMarked = true;
        if (at > EdgeDistance) rightMarked = true;
        // With both marks decided, further buttons cannot change the result.
        if (leftMarked && rightMarked) break;
    }
    SetShown(lRedPoint_.Get(), leftMarked);
    SetShown(rRedPoint_.Get(), rightMarked);
}

// ---- touches ----

void BigMapPanel::OnPlaceBtnClick(const MainMap& row, MapSceneBtnView* button) {
    ShowLog(fmt::format("info : {0}", row.name));
    // A place with sub-places is not entered by this tap. It skips the level gate and only unfolds
    // its submenu.
    if (!MainMapModel::HasSubPlaces(row)) {
        const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        // Without player data the level counts as 0, so any gate with a value above 0 stays shut.
        const int level = player ? player->GetLevel() : 0;
        // With a value of 10, level 9 gets the tip and level 10 goes in. The refusal returns
        // before SelectChanged, so the earlier choice stays marked.
        if (row.open != MainMapModel::NoGate && level < row.value) {
            MessageTips::Show(row.tips);
            return;
        }
        SelectChanged(button);
        HandleMapEnter(row);
        return;
    }
    SelectChanged(button);
    if (button) button->UnFoldSecondarySubmenu();
}

void BigMapPanel::SelectChanged(MapSceneBtnView* button) {
    // A sub-place never takes over the mark, so the main place it belongs to stays chosen.
    if (!button || !button->mapInfo() || button->mapInfo()->level == MainMapModel::SubPlace) return;
    // The old mark is cleared before the new one is set. If the chosen button is tapped again both
    // are the same object, and the other order would leave it unmarked.
    if (MapSceneBtnView* previous = currentView_.Get()) previous->SetChosen(false);
    currentView_ = button;
    button->SetChosen(true);
}

void BigMapPanel::HandleMapEnter(const MainMap& row) {
    const int leap = row.leap;
    // Rooms are numbered from 1: a leap equal to LeapFirstRoom is room 1, the next one room 2.
    if (leap >= LeapFirstRoom && leap <= LeapLastRoom) {
        // The room entry (its request, loading and screen) belongs to the rooms.
        UGUIHelper::HandleEnterRoom(leap - (LeapFirstRoom - 1), row.id);
        return;
    }
    switch (leap) {
        case LeapGarden: GardenEntry::Enter(row.id); return;
        case LeapFigures: UGUIHelper::HandleEnterModel(row.id); return;
        case LeapDeepDiving: UGUIHelper::HandleEnterDeepDiving(); return;
        case LeapCardGame: UGUIHelper::HandleEnterDeepHyponsis(); return;
        case LeapDreamland: UGUIHelper::HandleEnterDreamland(); return;
        case LeapLottery: UGUIHelper::HandleEnterLottery(); return;
        case LeapTemple: {
            GameActivityProxy* service = Service();
            const auto record = service ? service->GetMainMapDataById(row.id) : nullptr;
            // The temple opens only if the place's record exists, its activity is on and the
            // event's own state is above 0. If one of these fails, the player gets the row's tip.
            if (record && record->activity_state() == 1 && EventRecords::StateOf(record->activity_id()) > 0)
                Ports::Call(OpenTempleFair{});
            else
                MessageTips::Show(row.tips);
            return;
        }
        default:
            // Every leap without a case of its own leads to the common place screen, with the
            // picture chosen for the current part of the day.
            CommonScenePanel::Enter(row.id, -1, row.name, MainMapModel::PictureFor(row, TimeManager::GetCurTimePart()));
            return;
    }
}

void BigMapPanel::OnBackBtnClick() {
    CloseSelf();
    // The map scene was loaded separately from the panel, so closing the panel alone would leave
    // it loaded.
    Engine::SceneManager::UnloadSceneAsync(SceneName);
}

void BigMapPanel::OnLikeBtnClick() {
    // Only sends the vote. The pictures and the lock change when a data event brings the new like
    // value to RefreshMapEvent.
    if (GameActivityProxy* service = Service()) service->RequestMainMapLike(1);
}

void BigMapPanel::OnDislikeBtnClick() {
    if (GameActivityProxy* service = Service()) service->RequestMainMapLike(2);
}

// ---- parts ----

Engine::Button* BigMapPanel::backBtn() const { return back_.Get(); }
// The accessors hand out what InitUI found and give null once ClearUIComponents has run.
Engine::Button* BigMapPanel::likeBtn() const { return likeBtn_.Get(); }
Engine::Button* BigMapPanel::dislikeBtn() const { return dislikeBtn_.Get(); }
Engine::Image* BigMapPanel::likeimg() const { return likeimg_.Get(); }
Engine::Image* BigMapPanel::dislikeimg() const { return dislikeimg_.Get(); }
Engine::Text* BigMapPanel::newstitle() const { return newstitle_.Get(); }
Engine::Text* BigMapPanel::newsdesc() const { return newsdesc_.Get(); }
Engine::Text* BigMapPanel::newsdate() const { return newsdate_.Get(); }
Engine::GameObject* BigMapPanel::date() const { return date_.Get(); }
Engine::Text* BigMapPanel::date_info() const { return dateInfo_.Get(); }
Engine::Image* BigMapPanel::left() const { return left_.Get(); }
Engine::Image* BigMapPanel::right() const { return right_.Get(); }
Engine::GameObject* BigMapPanel::lRedPoint() const { return lRedPoint_.Get(); }
Engine::GameObject* BigMapPanel::rRedPoint() const { return rRedPoint_.Get(); }

}  // namespace Norvane
