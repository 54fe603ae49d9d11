#pragma once
// A character's birthday screen (events 19001, 20001, 21001, 22001): the title, picture, speech
// bubble and time span of the event, and its chained tasks as the server reports them. Each
// refresh asks the server for the task states (on open and on OnBirthdayDataUpdate): a dialogue
// task plays the normal or the lover's dialogue, a hand-in task shows owned/needed per item and
// claims once nothing is short, the birthday reward claims once the server has opened it.
// Rewards are the lover's when the server's chr_cp is above 0. While the server reports a first
// dialogue, every refresh plays it. Each show clears the event's server badge. Opened at Level2
// with the event id; an event without a readable row or settings leaves the texts that depend on
// them empty.
//
// Template parts: info, title_text (pictures), help (button), bubble_text, time_text (texts),
// tasks/task_temple (BrithdayTaskView).
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "festivals/birthday/BrithdayConstData.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class BirthdayTaskData;
}

namespace Norvane {

class ActivityProxy;
class BrithdayTaskView;
class CommonInfoView;
struct Activity;
struct ActivityBirthdayTask;

class ActivityCharacterBirthdayPanelData : public UIPanelData {
public:
    int activityId = 0;
};

class ActivityCharacterBirthdayPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ActivityCharacterBirthdayPanel";
    static constexpr int kHelpDoc = 20120;    // + the character's number
    static constexpr int kBubbleDoc = 20124;  // + the character's number
    static constexpr int kLocked = -1;

    static void Open(int activityId);

    void UpdateInfo();
    // The rows in chain order, as last drawn.
    const std::vector<Engine::Ref<BrithdayTaskView>>& rows() const { return rows_; }
    Engine::Text* bubbleText() const;
    Engine::Text* timeText() const;
    Engine::Image* titleText() const;
    Engine::Image* info() const;
    bool lover() const { return lover_; }

    // "活动时间：\n2026/01/01 00:00~2026/01/31 23:59"; empty when a date does not read.
    static std::string TimeSpan(const std::string& startTime, const std::string& endTime);

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void OnShow(const UIDataPtr& data) override;

private:
    void OnBirthdayDataUpdate(int key, const EventArgs& args);
    void Draw(const SprotoType::BirthdayTaskData& data);
    void FillTask(BrithdayTaskView& view, const ActivityBirthdayTask& task, int status);
    void DrawRewards(BrithdayTaskView& view, const ActivityBirthdayTask& task);
    // False when some item is short.
    bool DrawHandIn(BrithdayTaskView& view, const ActivityBirthdayTask& task);
    void Claim(int taskId);
    int activityId() const { return mData ? mData->activityId : 0; }

    std::shared_ptr<ActivityCharacterBirthdayPanelData> mData;
    const Activity* activity = nullptr;
    std::optional<BrithdayConstData> constData;
    ActivityProxy* proxy = nullptr;
    bool lover_ = false;
    std::vector<Engine::Ref<BrithdayTaskView>> rows_;
    Engine::Ref<Engine::Image> info_, title_text_;
    Engine::Ref<Engine::Button> help_;
    Engine::Ref<Engine::Text> bubble_text_, time_text_;
    Engine::Ref<BrithdayTaskView> task_temple_;
    Engine::Ref<CommonInfoView> commonInfo_;
};

}  // namespace Norvane
