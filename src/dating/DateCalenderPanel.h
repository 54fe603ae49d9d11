#pragma once
// The date calendar of one character: a month grid of day cells (rows of seven from Monday) with
// the icons of each day's records, the selected day's text, the invitation for a future day
// without a booked date (its 00:00 on the server calendar), the cancel of a booked date, the
// history of past days, the gallery of played dates and the first break-up step. The shown month
// moves between the month of the character's first record and this month. After a change of
// month no cell is selected, and the invitation and a push's redraw of the day wait for a tap.
#include "dating/CalenderDateSlot.h"
#include "dating/DateHistoryList.h"
#include "dating/TimeObj.h"
#include "ui/panels/UIPanel.h"

#include "core/events/EventArgs.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class DateCalenderPanelData;

class DateCalenderPanel : public UIPanel {
public:
    static constexpr int kCells = 42;
    static constexpr int kFutureDayDoc = 1511;
    static constexpr int kPastDayDoc = 1512;
    static constexpr int kFirstTimeDoc = 1514;
    static constexpr int kNextToTodayGuideAction = 880002;

    int chrId() const;
    void OnSlotClick(int index);
    void OnDateClick();
    void OnCancelDateClick();
    void OnMonthClick(int months);
    void ShowEvent();
    void SetMenuShown(bool shown);

    std::vector<Engine::Ref<CalenderDateSlot>> dateSlots;
    int selectedIndex = -1;
    TimeObj currentTime, todayTime, firstTime;
    std::shared_ptr<SprotoType::CharacterData> characterData;
    CommonDateEvents::DateEventList eventData;
    const DateHistoryList& history() const { return history_; }
    CalenderDateSlot* Slot(int index) const;

    Engine::Text* Text(const std::string& path) const;

    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void OnDateEventUpdate(int key, const EventArgs& args);
    void Bind(const std::string& path, std::function<void()> action);
    void PopulateAllSlot();
    void MarkSelectionDay(const TimeObj& day);
    void UpdateArrows();
    void ShowYearMonth();
    static bool SameMonth(const TimeObj& a, const TimeObj& b) { return a.year == b.year && a.month == b.month; }

    std::shared_ptr<DateCalenderPanelData> mData;
    DateHistoryList history_;
};

}  // namespace Norvane
