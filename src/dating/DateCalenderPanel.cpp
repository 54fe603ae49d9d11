/*
 * Draws a month of day cells for one character and keeps the selected day's text and buttons in
 * step with them. InitUI collects the cells, RegisterUIEvent wires them and the buttons, and
 * OnShow loads the data and draws everything. currentTime is the month shown, firstTime and
 * todayTime are its bounds, and selectedIndex points into dateSlots or is -1. The cells hold the
 * dates, so they must be populated before a day is marked, and a day must be marked before its
 * text is shown. An event update reloads the records and redraws without moving the month or the
 * selection.
 */
#include "dating/DateCalenderPanel.h"

#include "dating/DateCalenderPanelData.h"
#include "dating/DateInvitation.h"
#include "dating/DateMarkHelp.h"
#include "dating/DatingViews.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "dating/DatingFeature.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DateEventData.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "tables/GuideActionModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

using DatingViews::SetShown;

namespace {

constexpr int kSecondsPerDay = 86'400;
// ShowEvent counts a record as a booked date only when both its type and its state match these two
// values.
constexpr int kBookedType = 4;
constexpr int kBookedState = 1;

// The day's start on the server calendar, the form days are compared in.
std::int64_t DayKey(int year, int month, int day) {
    // Taken at midnight, so the time of day plays no part when two days are compared.
    return TimeManager::ConvertDateTimeInt(TimeManager::GetDate(year, month, day, 0, 0, 0));
}

// The first of the month `months` away from the month of `from`.
TimeObj MonthMoved(const TimeObj& from, int months) {
    // Counting in months lets a step cross a year end by itself: January 2024 moved by -1 gives
    // index 24287, hence year 2023 and month 12.
    int index = from.year * 12 + (from.month - 1) + months;
    const int year = index / 12, month = index % 12 + 1;
    // The day is kept but cut to the length of the new month: 31 January 2023 moved by 1 gives 28
    // February.
    const int day = std::min(from.day, TimeObj::DaysInMonth(year, month));
    return TimeObj(TimeManager::GetDate(year, month, day, 0, 0, 0));
}

}  // namespace

// 0 until InitUI has set the data.
int DateCalenderPanel::chrId() const { return mData ? mData->chrId : 0; }

Engine::Text* DateCalenderPanel::Text(const std::string& path) const { return PanelParts::Get<Engine::Text>(gameObject(), path); }

// An index out of range gives null, so callers may pass selectedIndex while it is -1, or step one
// past the last cell.
CalenderDateSlot* DateCalenderPanel::Slot(int index) const {
    return index >= 0 && index < static_cast<int>(dateSlots.size()) ? dateSlots[static_cast<std::size_t>(index)].Get()
                                                                     : nullptr;
}

void DateCalenderPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DateCalenderPanelData>(data);
    // The default object keeps mData non-null from here on, with character 0.
    if (!mData) mData = std::make_shared<DateCalenderPanelData>();
    // Emptied first, so that running InitUI again does not add another 42 cells to the old ones.
    dateSlots.clear();
    for (int i = 0; i < kCells; ++i) {
        Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(gameObject(), fmt::format("slots/slot{}", i));
        dateSlots.emplace_back(cell->GetOrAddComponent<CalenderDateSlot>());
    }
    history_.Bind(PanelParts::Get<Engine::LoopListView>(gameObject(), "eventLogRoot/eventLogView"));
}

void DateCalenderPanel::Bind(const std::string& path, std::function<void()> action) {
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), path), this, std::move(action));
}

void DateCalenderPanel::RegisterUIEvent() {
    // Each cell is given its index here and hands it back on a tap, so the index must stay its
    // position in dateSlots.
    for (int i = 0; i < static_cast<int>(dateSlots.size()); ++i)
        if (CalenderDateSlot* slot = Slot(i)) slot->InitSlot(i, chrId(), [this](int index) { OnSlotClick(index); });
    Bind("left_btn", [this] { OnMonthClick(-1); });
    Bind("right_btn", [this] { OnMonthClick(1); });
    Bind("dateBtn", [this] { OnDateClick(); });
    Bind("cancelDateBtn", [this] { OnCancelDateClick(); });
    Bind("topRightRoot/reviewBtn", [this] {
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "eventLogRoot"), true);
        history_.Rebuild(chrId());
        SetMenuShown(false);
    });
    Bind("eventLogRoot/closeBtn",
         [this] { SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "eventLogRoot"), false); });
    Bind("topRightRoot/videoBtn", [this] {
        SetMenuShown(false);
        const int chr = chrId();
        // The callback captures the number and not the panel, so it does not depend on the panel
        // still being there when it runs.
        CommonDateEvents::RequestActivedEvents(chr, [chr] { DatingFeature::OpenLoverVideos(chr); });
    });
    Bind("expandBtn", [this] { SetMenuShown(true); });
    Bind("expandMaskBtn", [this] { SetMenuShown(false); });
    Bind("topRightRoot/breakupBtn", [this] {
        SetMenuShown(false);
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepOne"), true);
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepTwo"), false);
    });
    Bind("backBtn", [this] { CloseSelf(true); });
    subscriptions_.Listen<&DateCalenderPanel::OnDateEventUpdate>(GameSystemEvents::OnDateEventUpdate, this);
}

void DateCalenderPanel::ClearUIComponents() {
    // The cells are cleared while their references are still held; the references are dropped
    // afterwards.
    for (auto& slot : dateSlots)
        if (CalenderDateSlot* s = slot.Get()) s->Clear();
    dateSlots.clear();
    history_.Clear();
}

void DateCalenderPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const int chr = chrId();
    eventData = CommonDateEvents::GetDateEventByChrId(chr);
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    characterData = player ? player->GetCharacterInfoById(chr) : nullptr;
    // Both start at now, so each showing opens on this month, whatever month was left open before.
    currentTime = todayTime = TimeObj(TimeManager::GetUtcTime());
    // Without any record the calendar starts today.
    firstTime = !eventData.empty() && eventData.front()
                    ? TimeObj(TimeManager::GetCurrentDateTime(eventData.front()->event_time()))
                    : todayTime;
    SetMenuShown(false);
    ShowYearMonth();
    // The order matters: marking finds today by the dates that populating gives the cells, and the
    // text is read from the cell that marking selects.
    PopulateAllSlot();
    MarkSelectionDay(todayTime);
    ShowEvent();
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "eventLogRoot"), false);
    history_.Rebuild(chr);
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepOne"), false);
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepTwo"), false);
    UpdateArrows();
    const int cpRp = characterData ? characterData->cp_rp() : 0;
    // The vertical offset falls as cp_rp rises: 0 gives 0.75, 40 gives 0.45 and 100 gives 0.
    // Without character data it stays at 0.75.
    if (auto* water = PanelParts::Get<Engine::RawImage>(gameObject(), "water"))
        water->SetUvRect({0, 0.75f - 0.75f * static_cast<float>(cpRp) / 100.f, 1, 1});
    // Whole days between the two midnights. The text gets one more, so the first day counts as day
    // 1, and a first record from two days ago makes today day 3.
    const std::int64_t days = (DayKey(todayTime.year, todayTime.month, todayTime.day) -
                               DayKey(firstTime.year, firstTime.month, firstTime.day)) /
                              kSecondsPerDay;
    if (auto* t = Text("firsttimetips"))
        t->SetText(DocModel::Instance().GetDocFormatById(kFirstTimeDoc, firstTime.year, firstTime.month, firstTime.day,
                                                         days + 1));
    const Character* row = CharacterModel::Instance().GetCharacterById(chr);
    if (auto* t = Text("title")) t->SetText(row ? row->name : std::string());
}

void DateCalenderPanel::ShowYearMonth() {
    if (auto* t = Text("yearMonth")) t->SetText(fmt::format("{}/{:02}", currentTime.year, currentTime.month));
}

void DateCalenderPanel::UpdateArrows() {
    // The arrow towards a bound disappears once that bound's month is shown. When the first record
    // is from this month, both are hidden.
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "left_btn"), !SameMonth(currentTime, firstTime));
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "right_btn"), !SameMonth(currentTime, todayTime));
}

void DateCalenderPanel::PopulateAllSlot() {
    for (auto& slot : dateSlots)
        if (CalenderDateSlot* s = slot.Get()) s->DisableSlot();
    ShowLog(fmt::format("selectedIndex {} {}", selectedIndex, currentTime.dayOffset));
    const int offset = currentTime.dayOffset;
    const int total = currentTime.totalDays;
    const TimeObj previous = MonthMoved(TimeObj(currentTime.year, currentTime.month, 1, 0, 0, 0), -1);
    const TimeObj next = MonthMoved(TimeObj(currentTime.year, currentTime.month, 1, 0, 0, 0), 1);
    const bool thisMonth = SameMonth(currentTime, todayTime);
    for (int i = 0; i < static_cast<int>(dateSlots.size()); ++i) {
        CalenderDateSlot* s = Slot(i);
        if (!s) continue;
        const bool selected = i == selectedIndex;
        // The grid has three parts. With an offset of 3, 30 days in this month and 31 in the last,
        // cells 0 to 2 show 29 to 31, cells 3 to 32 show 1 to 30, and cells 33 to 41 show 1 to 9
        // of the next month.
        if (i < offset) {
            s->RefreshData(previous.year, previous.month, previous.totalDays - offset + 1 + i, selected, false, false);
        } else if (i < offset + total) {
            const int day = i - offset + 1;
            // The check of the month is needed too, or the same day number would be flagged as
            // today in other months.
            s->RefreshData(currentTime.year, currentTime.month, day, selected, thisMonth && day == todayTime.day, true);
        } else {
            s->RefreshData(next.year, next.month, i - offset - total + 1, selected, false, false);
        }
    }
}

void DateCalenderPanel::MarkSelectionDay(const TimeObj& day) {
    int found = -1;
    for (int i = 0; i < static_cast<int>(dateSlots.size()); ++i) {
        CalenderDateSlot* s = Slot(i);
        if (!s) continue;
        // The loop goes on after a match because every cell has to be told the date; found keeps
        // the first match.
        s->SetMarkActive(day.year, day.month, day.day);
        if (found < 0 && s->Year() == day.year && s->Month() == day.month && s->Day() == day.day) found = i;
    }
    // Becomes -1 when the day is not in the grid, which leaves nothing selected.
    selectedIndex = found;
}

void DateCalenderPanel::OnSlotClick(int index) {
    ShowLog(fmt::format("OnSlotClick {}", index));
    CalenderDateSlot* s = Slot(index);
    if (!s) return;
    selectedIndex = index;
    // A tapped day of a neighbouring month is selected where it stands; currentTime, and with it
    // the month shown, does not change.
    MarkSelectionDay(TimeObj(s->Year(), s->Month(), s->Day(), 0, 0, 0));
    ShowEvent();
}

void DateCalenderPanel::ShowEvent() {
    CalenderDateSlot* s = Slot(selectedIndex);
    // No cell is selected after a change of month: the day's text and buttons stay.
    if (!s) return;
    const auto& records = s->EventDatas();
    // Strictly later, so today offers no invitation, and without records it gets the same text as
    // a past day.
    const bool later = DayKey(s->Year(), s->Month(), s->Day()) > DayKey(todayTime.year, todayTime.month, todayTime.day);
    bool booked = false;
    std::string text;
    if (records.empty()) {
        text = DocModel::Instance().GetDocContentById(later ? kFutureDayDoc : kPastDayDoc);
    } else {
        text = DateMarkHelp::GetDayDesc(chrId(), records);
        for (const auto& r : records)
            if (r && r->event_type() == kBookedType && r->event_state() == kBookedState) {
                booked = true;
                break;
            }
    }
    if (auto* t = Text("event_desc_sv/event_desc")) t->SetText(text);
    UIChildren::FixLayoutGroup(PanelParts::Find<Engine::GameObject>(gameObject(), "event_desc_sv"));
    // The two buttons exclude each other, and a day up to today without a booked date shows
    // neither.
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "dateBtn"), !booked && later);
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "cancelDateBtn"), booked);
}

void DateCalenderPanel::OnMonthClick(int months) {
    // Stops a step back past the first month even when the call does not come from the arrow,
    // which is hidden there.
    if (months < 0 && SameMonth(currentTime, firstTime)) return;
    // Cleared before the cells are filled, since the old index would otherwise highlight an
    // unrelated day of the new month.
    selectedIndex = -1;
    currentTime = MonthMoved(currentTime, months);
    PopulateAllSlot();
    ShowYearMonth();
    UpdateArrows();
}

void DateCalenderPanel::OnDateClick() {
    CalenderDateSlot* s = Slot(selectedIndex);
    if (!s) return;
    const auto midnight = DateTime::FromCivil(s->Year(), s->Month(), s->Day());
    // A cell whose date gives no valid midnight opens no invitation.
    if (!midnight) return;
    DateInvitation::Invite(chrId(), TimeManager::ConvertDateTimeInt(*midnight),
                           TimeObj(s->Year(), s->Month(), s->Day(), 0, 0, 0));
}

// The request names the character alone; the selected day plays no part in it.
void DateCalenderPanel::OnCancelDateClick() { CommonDateEvents::RequestCancelDate(chrId()); }

void DateCalenderPanel::SetMenuShown(bool shown) {
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "expandMaskBtn"), shown);
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "topRightRoot"), shown);
}

void DateCalenderPanel::OnDateEventUpdate(int, const EventArgs&) {
    eventData = CommonDateEvents::GetDateEventByChrId(chrId());
    history_.Rebuild(chrId());
    // The cells are refilled before ShowEvent, which reads the records from the selected cell and
    // not from eventData.
    PopulateAllSlot();
    ShowEvent();
}

Engine::RectTransform* DateCalenderPanel::HandleGuideUIData(const GuideAction* action, const std::string& uidata) {
    const GuideAction* step = action;
    // The guide points at the cell after today's, which may already belong to the next month. The
    // result is null when today is not in the grid or fills its last cell.
    if (step && step->id == kNextToTodayGuideAction) {
        for (int i = 0; i < static_cast<int>(dateSlots.size()); ++i) {
            CalenderDateSlot* s = Slot(i);
            if (s && s->Year() == todayTime.year && s->Month() == todayTime.month && s->Day() == todayTime.day) {
                CalenderDateSlot* after = Slot(i + 1);
                return after ? dynamic_cast<Engine::RectTransform*>(after->transform()) : nullptr;
            }
        }
        return nullptr;
    }
    return UIPanel::HandleGuideUIData(action, uidata);
}

NORVANE_REGISTER_PANEL(DateCalenderPanel)

}  // namespace Norvane
