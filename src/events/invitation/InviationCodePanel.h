#pragma once
// The invitation-code event screen (event 9001): the silver and gold keys held, the marks of the
// six tasks (a done task's keys are taken by a tap), the seven-piece puzzle (a key opens a piece
// for its reward; the final piece once the six are open), and the buttons to enter a friend's
// code, share the game and show the player's own code. Redrawn on every invitation push.
//
// Template parts: help, puzzie_view_content (where the puzzle goes), silver_num, gold_num
// (texts), reach_1 ... reach_6 (InviationCodeReachView), enter_inviation_code,
// share_inviation_code, my_inviation_code (buttons).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <map>
#include <memory>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class EnterInvitationActivateData;
class RewardDataDetail;
class TaskDataDetail;
}  // namespace SprotoType

namespace Norvane {

class ActivityProxy;
class CommonInfoView;
class InviationCodePuzzleRewardView;
class InviationCodePuzzleView;
class InviationCodeReachView;

class InviationCodePanelData : public UIPanelData {};

class InviationCodePanel : public UIPanel {
public:
    static constexpr const char* NAME = "InviationCodePanel";
    static constexpr int kActivityId = 9001;
    static constexpr int kFirstTask = 1001, kLastTask = 1006;
    static constexpr int kFirstPieceId = 1001, kFinalPieceId = 1007;  // the pieces of the puzzle template
    static constexpr int kShareId = 1001;
    // Doc texts.
    static constexpr int kNoSilverKey = 288, kNoGoldKey = 299, kOpenTheSixFirst = 300;
    static constexpr int kShareTipBefore = 331, kShareTipAfter = 326, kShareReported = 327;

    using Record = SprotoType::EnterInvitationActivateData;

    // What the share button hands to the share pop-up: the share row, the tip under the channels
    // and what runs once the player has picked a channel.
    struct ShareRequest {
        int shareId = 0;
        int tipDoc = 0;
        std::function<void()> onShared;
    };
    // Opens the share pop-up; unset (the pop-up is not in the program) the share is logged and
    // nothing opens.
    static std::function<void(ShareRequest)>& ShareOpener();

    // The task's record, or (id, state 1) when the list has none.
    static SprotoType::TaskDataDetail GetTaskData(const Record* data, int id);
    // The piece's record, or (id, state 0) when the list has none.
    static SprotoType::RewardDataDetail GetRewardData(const Record* data, int id);
    // Whether anything waits for the player: a key, a task's keys, or the final piece to open.
    static bool HasHint(const Record* data);

    std::shared_ptr<Record> invitationCodeData;

    void UpdateInfo();
    void OnTaskClick(int taskId);
    void OnPuzzleClick(InviationCodePuzzleRewardView* piece);
    void Share();

    InviationCodePuzzleView* puzzleView() const;
    InviationCodeReachView* reachView(int taskId) const;
    Engine::GameObject* enterButton() const;
    Engine::Text* silverNum() const;
    Engine::Text* goldNum() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnBack();
    void OnInvitationCodeUpdate(int key, const EventArgs& args);
    bool AllSixOpen() const;

    std::shared_ptr<InviationCodePanelData> mData;
    ActivityProxy* proxy = nullptr;
    Engine::Ref<InviationCodePuzzleView> puzzleView_;
    std::map<int, Engine::Ref<InviationCodeReachView>> reachViews;
    Engine::Ref<Engine::GameObject> silver_efx, gold_efx;
    Engine::Ref<Engine::Button> help_, enter_inviation_code_, share_inviation_code_, my_inviation_code_;
    Engine::Ref<Engine::Text> silver_num_, gold_num_;
    Engine::Ref<CommonInfoView> commonInfo_;
};

}  // namespace Norvane
