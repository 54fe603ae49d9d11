#pragma once
// The sweetheart page of one character the player is a couple with: since when and for how many
// days, the love level as a filling picture, today's records in words, and the ways on: the
// invitation for tomorrow (the date player), the calendar, the gallery of played dates, the
// encounters, the dream cards, the history of past days and the two-step break-up. Pushes of the
// date events redraw today's text and the history. Opened by the main screen (the port
// OpenSweetiePanel) after the character's date events were fetched again.
#include "dating/DateHistoryList.h"
#include "dating/TimeObj.h"
#include "ui/panels/UIPanel.h"

#include "core/events/EventArgs.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class SweetiePanelData;

class SweetiePanel : public UIPanel {
public:
    static constexpr int kFirstTimeDoc = 1514;
    static constexpr int kNothingTodayDoc = 1512;
    static constexpr const char* kLogPrefix = "[ SweetiePanel:]";

    int chrId() const;
    // The invitation for tomorrow: tomorrow's date at 08:00 on the server calendar.
    void OnTomorrowClick();
    void OnCalenderClick();
    void OnLoverVideoClick();
    void ShowHistory();
    void SetMenuShown(bool shown);
    void ShowTodayEvent();

    std::shared_ptr<SprotoType::CharacterData> characterData;
    CommonDateEvents::DateEventList eventData;
    TimeObj currentTime, todayTime, firstTime;
    const DateHistoryList& history() const { return history_; }

    // ---- parts ----
    Engine::Text* Text(const std::string& name) const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void OnDateEventUpdate(int key, const EventArgs& args);
    void Bind(const std::string& path, std::function<void()> action);

    std::shared_ptr<SweetiePanelData> mData;
    DateHistoryList history_;
};

}  // namespace Norvane
