#pragma once
// A day cell of the date calendar: the day number (white in the shown month, grey for the days of
// the neighbouring months), today's and the selection's marks, and one icon for a memorial day and
// one for a date, gift or special event of that day (the record with the lowest mark num wins
// each place). A tap reports the cell's index.
#include "dating/CommonDateEvents.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CalenderDateSlot : public Engine::Component {
public:
    using DateSlotBtnCallback = std::function<void(int index)>;
    static constexpr const char* kName = "CalenderDateSlot";
    static constexpr Engine::Color otherColor{52 / 255.f, 60 / 255.f, 73 / 255.f, 1};

    // Finds the widgets and binds the day button (once).
    void Awake() override;
    void InitSlot(int index, int chrId, DateSlotBtnCallback onSlotClick);
    void RefreshData(int year, int month, int day, bool isselected, bool istoday, bool isvalid);
    // Selected (and not tappable) when the cell shows that date.
    void SetMarkActive(int year, int month, int day);
    void DisableSlot();
    void Clear();
    // The sprite of a record type in its icon place (markIcon for 1-3, dateIcon for 4-8), or null.
    static const char* IconOf(int eventType, bool& markPlace);

    int Year() const { return _year; }
    int Month() const { return _month; }
    int Day() const { return _day; }
    const CommonDateEvents::DateEventList& EventDatas() const { return eventDatas; }
    int index() const { return _index; }

    Engine::Text* text() const;
    Engine::Image* todayIcon() const;
    Engine::Image* selectIcon() const;
    Engine::Image* markIcon() const;
    Engine::Image* dateIcon() const;
    Engine::Button* dayBtn() const;

private:
    int _index = 0;
    int _chrId = 0;
    DateSlotBtnCallback onClick;
    int _year = 0, _month = 0, _day = 0;
    CommonDateEvents::DateEventList eventDatas;
    bool awake_ = false;
    Engine::Ref<Engine::Text> text_;
    Engine::Ref<Engine::Image> todayIcon_, selectIcon_, markIcon_, dateIcon_;
    Engine::Ref<Engine::Button> dayBtn_;
};

}  // namespace Norvane
