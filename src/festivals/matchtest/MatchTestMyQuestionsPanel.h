#pragma once
// The player's own questionnaire: when it was made, the shares left, and one row per character
// ordered by result (answered first, higher percentage first). A row not yet answered offers
// sharing (refused with a toast when no share is left). Without a questionnaire only the page
// that offers making one shows. Refreshes on OnQuestionShareUpdate. Opened at Level1 from the
// hub, without data.
//
// Template parts: backBtn, homeBtn, match_test, help_1, help_2, reset, make_question (buttons),
// list_panel with last_time, update_time (texts) and tavin, quen, mirel, sorra
// (MatchTestListView, characters 1 to 4), no_question_panel.
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "festivals/matchtest/MatchTestFrame.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class ChrQuestionnaire;
}

namespace Norvane {

class ActivityProxy;
class MatchTestListView;

class MatchTestMyQuestionsPanelData : public UIPanelData {};

class MatchTestMyQuestionsPanel : public UIPanel {
public:
    static constexpr const char* NAME = "MatchTestMyQuestionsPanel";
    static constexpr int kHelpDoc = 6522;
    static constexpr int kNoSharesDoc = 319;
    static constexpr int kSharedDoc = 298;

    void UpdateInfo();
    void OnShareClick(int chr);

    // The rows in their shown order.
    const std::vector<Engine::Ref<MatchTestListView>>& rows() const { return listViews; }
    Engine::Text* lastTime() const;
    Engine::Text* updateTime() const;
    Engine::Button* reset() const;
    bool ListShown() const;
    bool NoQuestionShown() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnQuestionShareUpdate(int key, const EventArgs& args);

    std::shared_ptr<MatchTestMyQuestionsPanelData> mData;
    ActivityProxy* proxy = nullptr;
    std::shared_ptr<SprotoType::ChrQuestionnaire> chrQuestionnaire;
    std::vector<Engine::Ref<MatchTestListView>> listViews;
    MatchTestFrame frame_;
    Engine::Ref<Engine::Button> match_test_, help_1_, help_2_, reset_, make_question_;
    Engine::Ref<Engine::GameObject> list_panel_, no_question_panel_;
    Engine::Ref<Engine::Text> last_time_, update_time_;
};

}  // namespace Norvane
