/*
 * Runs one day cell of a calendar: it binds its widgets once, passes clicks on with the cell's
 * index, and shows up to two event icons for its date. InitSlot and RefreshData both call Awake,
 * so the widgets are bound whichever runs first. RefreshData looks events up for the character id
 * stored by InitSlot, so InitSlot has to come before it. SetMarkActive later moves the selection
 * by comparing against the date RefreshData stored, without loading events again.
 */
#include "dating/CalenderDateSlot.h"

#include "dating/DatingViews.h"
#include "dating/tables/DateMarkModel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DateEventData.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

namespace {

// A missing image is passed over, so callers need not check their parts first.
void Show(Engine::Image* image, bool shown) {
    if (image) DatingViews::SetShown(image->gameObject(), shown);
}

// An event type without a mark for this character counts as 0 when the events are sorted.
int NumOf(const SprotoType::DateEventData& record, int chrId) {
    const DateMark* mark = DateMarkModel::Instance().GetDateMarkByType(record.event_type(), chrId);
    return mark ? mark->num : 0;
}

}  // namespace

void CalenderDateSlot::Awake() {
    // Awake is called from several places; without the flag each call would look up the parts and
    // register the click handler again.
    if (awake_) return;
    awake_ = true;
    Engine::GameObject* root = gameObject();
    text_ = PanelParts::Get<Engine::Text>(root, "text");
    todayIcon_ = PanelParts::Get<Engine::Image>(root, "todayIcon");
    selectIcon_ = PanelParts::Get<Engine::Image>(root, "selectIcon");
    markIcon_ = PanelParts::Get<Engine::Image>(root, "markIcon");
    dateIcon_ = PanelParts::Get<Engine::Image>(root, "dateIcon");
    dayBtn_ = PanelParts::Get<Engine::Button>(root, "dayBtn");
    // The callback and index are read at the time of the click, so a later InitSlot takes effect
    // without registering again. While no callback is set, a click does nothing.
    UIInput::AddOnClickEvent(dayBtn_.Get(), this, [this] {
        if (onClick) onClick(_index);
    });
}

void CalenderDateSlot::InitSlot(int index, int chrId, DateSlotBtnCallback onSlotClick) {
    Awake();
    _index = index;
    _chrId = chrId;
    onClick = std::move(onSlotClick);
}

// Returns the sprite and says which of the two icon places it belongs to: types 1 to 3 use the
// mark place, 4 to 8 the date place. Other types return null and show nothing.
const char* CalenderDateSlot::IconOf(int eventType, bool& markPlace) {
    markPlace = eventType >= 1 && eventType <= 3;
    switch (eventType) {
        case 1: return "Date_icon_memorialday_01";
        case 2: return "Date_icon_memorialday_02";
        case 3: return "Date_icon_memorialday_03";
        case 4: return "Date_icon_appointment_undone";
        case 5: return "Date_icon_appointment";
        case 6: case 7: return "Date_icon_gift";
        case 8: return "Date_icon_event";
        default: return nullptr;
    }
}

void CalenderDateSlot::RefreshData(int year, int month, int day, bool isselected, bool istoday, bool isvalid) {
    Awake();
    _year = year;
    _month = month;
    _day = day;
    if (auto* t = text_.Get()) {
        t->SetText(std::to_string(day));
        t->SetColor(isvalid ? Engine::Color::white() : otherColor);
    }
    Show(todayIcon_.Get(), istoday);
    Show(selectIcon_.Get(), isselected);
    // The selected day cannot be clicked again until the selection moves away.
    if (auto* b = dayBtn_.Get()) b->SetInteractable(!isselected);
    // The cell is refilled for other dates, so both icons are hidden first; otherwise a day
    // without events would keep the icons of the date before it.
    Show(markIcon_.Get(), false);
    Show(dateIcon_.Get(), false);

    eventDatas = CommonDateEvents::GetDateByDay(_chrId, year, month, day);
    const int chr = _chrId;
    // Higher num comes first, and events with equal num keep the order in which they were fetched.
    std::stable_sort(eventDatas.begin(), eventDatas.end(),
                     [chr](const auto& a, const auto& b) { return NumOf(*a, chr) > NumOf(*b, chr); });
    const char* mark = nullptr;
    const char* date = nullptr;
    // Each sprite overwrites the one before it in its place, so the last in sorted order is shown.
    // With type 1 at num 5 and type 2 at num 3, the mark place shows the sprite of type 2; a type
    // 8 event fills the date place independently.
    for (const auto& record : eventDatas) {
        bool markPlace = false;
        if (const char* sprite = IconOf(record->event_type(), markPlace)) (markPlace ? mark : date) = sprite;
    }
    if (mark) {
        DatingViews::SetAtlasSprite(markIcon_.Get(), mark);
        Show(markIcon_.Get(), true);
    }
    if (date) {
        DatingViews::SetAtlasSprite(dateIcon_.Get(), date);
        Show(dateIcon_.Get(), true);
    }
}

void CalenderDateSlot::SetMarkActive(int year, int month, int day) {
    // Only the selection icon and the button change here; the event icons stay as RefreshData left
    // them.
    const bool same = year == _year && month == _month && day == _day;
    Show(selectIcon_.Get(), same);
    if (auto* b = dayBtn_.Get()) b->SetInteractable(!same);
}

// Hides the icons only; the day text, the button and the stored date stay as they are.
void CalenderDateSlot::DisableSlot() {
    Show(todayIcon_.Get(), false);
    Show(selectIcon_.Get(), false);
    Show(markIcon_.Get(), false);
    Show(dateIcon_.Get(), false);
}

// Drops the references to the widgets, while the date, the events and the callback are kept.
void CalenderDateSlot::Clear() {
    text_ = nullptr;
    todayIcon_ = selectIcon_ = markIcon_ = dateIcon_ = nullptr;
    dayBtn_ = nullptr;
}

Engine::Text* CalenderDateSlot::text() const { return text_.Get(); }
Engine::Image* CalenderDateSlot::todayIcon() const { return todayIcon_.Get(); }
Engine::Image* CalenderDateSlot::selectIcon() const { return selectIcon_.Get(); }
Engine::Image* CalenderDateSlot::markIcon() const { return markIcon_.Get(); }
Engine::Image* CalenderDateSlot::dateIcon() const { return dateIcon_.Get(); }
Engine::Button* CalenderDateSlot::dayBtn() const { return dayBtn_.Get(); }

}  // namespace Norvane
