#pragma once
// The match test's hub (event 7001): the four characters' photos, each marked with the state of
// that character's test, and the attempts left. A tap resumes the test in progress, opens the
// result page of a finished one, or starts a new one (refused with a toast when no attempt is
// left or another character's test is in progress). Refreshes on OnQuestionChallengeUpdate;
// with no attempt left each refresh clears the event's server badge. Opened at Level1 from the
// event list, without data.
//
// Template parts: backBtn, homeBtn, help, my_questions (buttons), last_time (text), tavin, quen,
// mirel, sorra (MatchTestPhotoView, characters 1 to 4).
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "festivals/matchtest/MatchTestFrame.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <map>
#include <memory>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace SprotoType {
class QuestionChrData;
class QuestionData;
}  // namespace SprotoType

namespace Norvane {

class ActivityProxy;
class MatchTestPhotoView;

class MatchTestSectionPanelData : public UIPanelData {};

class MatchTestSectionPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MatchTestSectionPanel";
    static constexpr int kActivityId = 7001;
    static constexpr int kHelpDoc = 6521;
    static constexpr int kNoAttemptsDoc = 295;
    static constexpr int kOtherInProgressDoc = 318;

    void UpdateInfo();
    void OnCharacterClick(int chr, const std::shared_ptr<SprotoType::QuestionChrData>& entry);

    MatchTestPhotoView* photo(int chr) const;
    Engine::Text* lastTime() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnQuestionChallengeUpdate(int key, const EventArgs& args);
    void OpenAnswer(int chr, std::vector<int> ids);
    void StartTest(int chr);

    std::shared_ptr<MatchTestSectionPanelData> mData;
    ActivityProxy* proxy = nullptr;
    std::shared_ptr<SprotoType::QuestionData> questionData;
    std::map<int, Engine::Ref<MatchTestPhotoView>> photoViews;
    MatchTestFrame frame_;
    Engine::Ref<Engine::Button> help_, my_questions_;
    Engine::Ref<Engine::Text> last_time_;
};

}  // namespace Norvane
