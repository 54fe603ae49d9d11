/*
 * Drives one place button on the city map, including the fold-out of its sub-places, which are
 * buttons of this same class. `Init` fills a top-level button from its table row and the server's
 * place record, then makes or refills the sub-place buttons through `InitSubMenu`. The marks are
 * worked out from records the activity service holds, so they have to be refreshed when those
 * change. A click only passes the row and the button to the callback. Parts are bound once, either
 * on waking or on the first fill, whichever comes first.
 */
#include "navigation/MapSceneBtnView.h"

#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/HideAndSeekModel.h"
#include "navigation/MainMapNewsModel.h"
#include "mainscreen/EventRecords.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/MainMapDateData.h"
#include "protocol/SprotoType/MainMapEventData.h"
#include "protocol/SprotoType/MainMapSceneData.h"
#include "tables/TexIconModel.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UITexts.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

GameActivityProxy* Service() { return ProxyManager::GetProxy<GameActivityProxy>(); }

// Accepts null, so callers can pass a part's handle result straight on without testing it.
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

Engine::GameObject* ObjectAt(Engine::GameObject* root, std::string_view path) {
    return PanelParts::Get<Engine::RectTransform>(root, path)->gameObject();
}

}  // namespace

void MapSceneBtnView::RegisterType() {
    // The check lets this be called repeatedly while the type is added once.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MapSceneBtnView>(kTypeName);
}

void MapSceneBtnView::Awake() {
    if (!bound_) BindParts();
}

// Reached from `Awake`, `Init` and `Keep`, each behind the `bound_` flag. Running it twice would
// add the click handlers a second time.
void MapSceneBtnView::BindParts() {
    bound_ = true;
    Engine::GameObject* root = gameObject();
    sceneBtn_ = PanelParts::Get<Engine::Button>(root, "sceneBtn");
    maskBtn_ = PanelParts::Get<Engine::Button>(root, "maskBtn");
    foldpoint_ = ObjectAt(root, "foldpoint");
    foldline_ = PanelParts::Get<Engine::Image>(root, "foldpoint/foldline");
    foldroot_ = ObjectAt(root, "foldpoint/foldroot");
    // The template for sub-place buttons may be absent; `Init` then creates none.
    if (Engine::Transform* ext = root->transform()->Find("foldpoint/foldExtBtn"))
        foldExtBtn_ = ext->gameObject()->GetComponent<MapSceneBtnView>();
    icon_ = PanelParts::Get<Engine::RawImage>(root, "icon");
    placeName_ = PanelParts::Get<Engine::Text>(root, "placeName");
    activity_ = ObjectAt(root, "activity");
    timeDesc_ = PanelParts::Get<Engine::Text>(root, "activity/time_desc");
    eventImg_ = ObjectAt(root, "eventImg");
    choose_ = ObjectAt(root, "choose");
    redPoint_ = ObjectAt(root, "redPoint");
    datePoint_ = ObjectAt(root, "datePoint");
    UIInput::AddOnClickEvent(sceneBtn_.Get(), this, [this] { OnPlaceBtnClick(); });
    UIInput::AddOnClickEvent(maskBtn_.Get(), this, [this] { OnMaskBtnClick(); });
}

// Stops a running fold-out animation from working on parts that are being destroyed.
void MapSceneBtnView::OnDestroy() { _Sequence.Kill(); }

Engine::Button* MapSceneBtnView::sceneBtn() const { return sceneBtn_.Get(); }
Engine::Button* MapSceneBtnView::maskBtn() const { return maskBtn_.Get(); }
Engine::GameObject* MapSceneBtnView::foldpoint() const { return foldpoint_.Get(); }
Engine::Image* MapSceneBtnView::foldline() const { return foldline_.Get(); }
Engine::Text* MapSceneBtnView::placeName() const { return placeName_.Get(); }
Engine::RawImage* MapSceneBtnView::icon() const { return icon_.Get(); }
Engine::GameObject* MapSceneBtnView::activity() const { return activity_.Get(); }
Engine::Text* MapSceneBtnView::time_desc() const { return timeDesc_.Get(); }
Engine::GameObject* MapSceneBtnView::eventImg() const { return eventImg_.Get(); }
Engine::GameObject* MapSceneBtnView::choose() const { return choose_.Get(); }
Engine::GameObject* MapSceneBtnView::redPoint() const { return redPoint_.Get(); }
Engine::GameObject* MapSceneBtnView::datePoint() const { return datePoint_.Get(); }

void MapSceneBtnView::Keep(const MainMap& row, Callback callback) {
    // A sub-place button is filled while its fold-out is still hidden, before it wakes.
    if (!bound_) BindParts();
    _mapInfo = row;
    GameActivityProxy* service = Service();
    // Stays null without a service or when the server has no record of the place; the row and the
    // label are kept all the same.
    _mapData = service ? service->GetMainMapDataById(row.id) : nullptr;
    _callback = std::move(callback);
    if (Engine::Text* name = placeName_.Get()) name->SetText(row.name);
}

// Can be called again on a filled button: it closes the fold-out, loads the picture anew and
// reuses the sub-place buttons it already has.
void MapSceneBtnView::Init(const MainMap& row, Callback callback) {
    if (!bound_) BindParts();
    SetShown(maskBtn_ ? maskBtn_->gameObject() : nullptr, false);
    SetShown(foldpoint_.Get(), false);
    // The callback is copied and not moved, because the sub-place buttons below get it too.
    Keep(row, callback);
    if (Engine::RawImage* picture = icon_.Get()) {
        // The picture id is derived from the place id by adding `IconBase`; without a texture the
        // image gets an empty name.
        auto texture = TexIconModel::Instance().GetTextureById(row.id + IconBase, IconFolder);
        picture->SetTexture(texture ? texture->name() : std::string());
    }

    if (MainMapModel::HasSubPlaces(row)) {
        GameActivityProxy* service = Service();
        for (const MainMap* sub : MainMapModel::Instance().GetMainInfoByList(row.next)) {
            const auto record = service ? service->GetMainMapDataById(sub->id) : nullptr;
            // A sub-place gets a button only when the server has a record of it with state 1 and
            // its row is marked as shown.
            if (!record || record->state() != 1 || sub->show != MainMapModel::Shown) continue;
            MapSceneBtnView* button = nullptr;
            // Looks for a button already made for this sub-place, matched by row id. Without this,
            // each further `Init` would add another copy.
            for (const auto& held : subMenu_)
                if (MapSceneBtnView* b = held.Get(); b && b->mapInfo() && b->mapInfo()->id == sub->id) button = b;
            if (!button && foldExtBtn_ && foldroot_) {
                // The copy goes under the fold root with its scale set back to 1, and it is
                // switched on explicitly, whatever state the template was in.
                Engine::GameObject* copy = Engine::Instantiate(*foldExtBtn_->gameObject(), foldroot_.Get());
                copy->transform()->SetLocalScale({1, 1, 1});
                copy->SetActive(true);
                button = copy->GetComponent<MapSceneBtnView>();
                if (button) subMenu_.emplace_back(button);
            }
            if (button) button->InitSubMenu(*sub, callback);
        }
    }

    // Hidden first and shown again only for an event place whose event is held and within its
    // time, so a refill after the event has ended clears the label.
    SetShown(activity_.Get(), false);
    if (row.type == MainMapModel::EventPlace && _mapData) {
        const auto event = EventRecords::Held(_mapData->activity_id());
        if (event && UITexts::ActivityTimeIsValid(event->start_time(), event->end_time())) {
            SetShown(activity_.Get(), true);
            if (Engine::Text* text = timeDesc_.Get())
                text->SetText(UITexts::ToTimeFormat(event->start_time(), event->end_time()));
        }
    }
    RefreshEventMark();
    RefreshRedOrDatePoint();
}

// The short fill for a sub-place: row, record, callback and points. Picture, fold-out, time label
// and news mark are left alone.
void MapSceneBtnView::InitSubMenu(const MainMap& row, Callback callback) {
    Keep(row, std::move(callback));
    RefreshRedOrDatePoint();
}

// True when the current event is of type 1, has an id other than -1 and a state other than 1, and
// its news row names this place. With event 5 and a news row 5 whose `pos` is 1001, only the
// button of place 1001 answers true.
bool MapSceneBtnView::NewsIsHere() const {
    GameActivityProxy* service = Service();
    if (!service || !_mapInfo) return false;
    const auto& event = service->GetMainMapEventData();
    if (!event || event->event_id() == -1 || event->state() == 1 || event->event_type() != 1) return false;
    const MainMapNews* news = MainMapNewsModel::Instance().GetMainMapNewsById(event->event_id());
    return news && news->pos == _mapInfo->id;
}

// One hidden object on this place is enough. Ids in the list without a table row are passed over.
bool MapSceneBtnView::HiddenObjectIsHere() const {
    GameActivityProxy* service = Service();
    if (!service || !_mapInfo) return false;
    const auto& seek = service->GetHideAndSeekData();
    if (!seek || !seek->pos_list()) return false;
    for (std::int32_t id : *seek->pos_list())
        if (const HideAndSeek* row = HideAndSeekModel::Instance().GetHideAndSeekById(id); row && row->map == _mapInfo->id)
            return true;
    return false;
}

void MapSceneBtnView::RefreshEventMark() {
    const bool on = NewsIsHere();
    SetShown(eventImg_.Get(), on);
    // The effect sits under the mark and is switched along with it, off as well as on.
    if (Engine::GameObject* mark = eventImg_.Get()) UIEffects::SetEffectActive(NewsEffect, mark->transform(), 0, on);
}

// Works out both points from scratch, with the date taking precedence: a place with both a date
// and news shows the date point alone. Does nothing until the button has been given a row.
void MapSceneBtnView::RefreshRedOrDatePoint() {
    if (!_mapInfo) return;
    const int place = _mapInfo->id;
    bool date = false;
    GameActivityProxy* service = Service();
    if (const auto& record = service ? service->GetMainMapDateData() : nullptr;
        record && record->date_scene_id() != -1) {
        date = record->date_scene_id() == place;
        // A date at a sub-place also lights its parent, since the sub-place's button is out of
        // sight while the fold-out is closed. If the date is at 12 and this place holds a button
        // for 12, `date` becomes true here.
        for (const auto& held : subMenu_)
            if (MapSceneBtnView* sub = held.Get(); sub && sub->mapInfo() && sub->mapInfo()->id == record->date_scene_id())
                date = true;
    }
    bool red = NewsIsHere() || HiddenObjectIsHere();
    // The garden, room item and shop badges count for the home place alone, and they are asked
    // only if news and hidden objects have not already lit the point.
    if (!red && place == HomePlace) {
        Proxy* store = ProxyManager::GetProxy("StoreProxy");
        red = ServerRedPoints::CheckRedPoint(RedPointModuleType::Garden, GardenBadgeId) ||
              ServerRedPoints::CheckRedPoint(RedPointModuleType::RoomItems, RoomItemsBadgeId) ||
              (store && store->GetRedPoint({ShopExpressBadge}));
    }
    SetShown(datePoint_.Get(), date);
    SetShown(redPoint_.Get(), red && !date);
    hasDatePoint = date;
    // Follows what is displayed, so the two flags are never true together.
    hasEventPoint = red && !date;
}

void MapSceneBtnView::SetChosen(bool on) { SetShown(choose_.Get(), on); }

void MapSceneBtnView::OnPlaceBtnClick() {
    if (_callback && _mapInfo) {
        const MainMap row = *_mapInfo;  // the handler may refill this button
        // The callback is copied for the same reason as the row: a refill assigns `_callback`,
        // which would destroy the function while it is running.
        auto callback = _callback;
        callback(row, this);
    }
}

// Opens the fold-out and plays the line first, then the sub-places one after another. With three
// sub-places and the line that makes four steps of `FoldStepSeconds` each.
void MapSceneBtnView::UnFoldSecondarySubmenu() {
    // Siblings are drawn in order, so the last one lies above the other place buttons.
    transform()->SetAsLastSibling();
    SetShown(maskBtn_ ? maskBtn_->gameObject() : nullptr, true);
    SetShown(foldpoint_.Get(), true);
    // A sequence from an earlier opening must end first, or two would drive the same line and
    // alphas.
    _Sequence.Kill();
    _Sequence = Engine::Tweens::NewSequence();
    if (Engine::Image* line = foldline_.Get()) {
        line->SetFillAmount(0);
        _Sequence.Append(Engine::UiTweens::FillAmount(line, FoldLineFill, FoldStepSeconds));
    }
    for (const auto& held : subMenu_) {
        MapSceneBtnView* sub = held.Get();
        if (!sub) continue;
        Engine::CanvasGroup* group = sub->GetOrAddComponent<Engine::CanvasGroup>();
        // Set at once and not as part of the sequence, so that a button whose turn comes later
        // stays invisible until then.
        group->SetAlpha(0);
        _Sequence.Append(Engine::UiTweens::Fade(group, 1, FoldStepSeconds));
    }
}

// Closes at once, without an animation, and takes back the chosen mark. The sequence is killed
// before the values are reset, since a fade still running would raise the alphas again.
void MapSceneBtnView::FoldSecondarySubmenu() {
    _Sequence.Kill();
    SetShown(maskBtn_ ? maskBtn_->gameObject() : nullptr, false);
    SetShown(foldpoint_.Get(), false);
    if (Engine::Image* line = foldline_.Get()) line->SetFillAmount(0);
    for (const auto& held : subMenu_)
        if (MapSceneBtnView* sub = held.Get()) sub->GetOrAddComponent<Engine::CanvasGroup>()->SetAlpha(0);
    SetChosen(false);
}

}  // namespace Norvane
