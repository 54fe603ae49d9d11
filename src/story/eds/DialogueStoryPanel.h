#pragma once
// The dream-scene player: plays one dream-scene script (DSData, "Data/EDS/<edsId>") over the 3D
// scene behind the screen. Opened on Level1 with a DialogueStoryPanelData by the room screen
// (Room) and the sweet-dream page (SweetDream); Goal (a finish callback) and Video (a replay of
// recorded answers) serve callers of their own.
//
// The walk (StartChat) starts at node 0. Before a node it waits for a camera move that is under
// way; a node whose first comment names a camera point (1 to 10: the scene row's c1Resource to
// c10Resource) starts that move through the scene's run-time timeline binding (the first
// DynamicTimelineBinding of the loaded scenes) and, unless it is narration (type 2), waits for it.
// The move ends with the binding's end report, or after the timeline's length and kCameraGrace
// seconds of game time when no report comes (none without a binding or a timeline of that name).
//
// Nodes: type 0 the character's lines (aIDialog, the character's name), type 1 with one comment
// or a sprite on the first comment the player's lines (playerDialog, "我"), type 2 narration
// (asideDialog); type 1 with more comments is an options node (up to ReservedNumber options in
// the option slots; a click sets the branch); types 3 and 4 are the path and touch quick-time
// events (layouts "AnimatorController/SweetDream/<extraData>"); a node whose first comment has no
// text is a pause of its `delay` in game time; other types are skipped.
//
// A line types out on real time, one character per showInterval, and counts as typed after
// n + 3 intervals (n its characters); taps while it types are ignored; the backlog halts it. A
// line with a voice (audioName, a sound id) waits for the voice to end, one with an action
// (actionName, an animator state of the scene's DialogueScene character) for the action's end;
// each wait is bounded (the clip's or state's length and kMediaGrace seconds; at once when
// nothing plays). Then the continue marker shows and a tap on EmptyButton goes on. Lines whose
// rewardList is a decimal integer add it to RewardIds.
//
// The backlog (ChatLog) holds the game's time at 0 while it is open; closing it, or closing or
// destroying the screen while it is open, sets it back to 1. Leaving early (backbtn / backBtn)
// asks first; on OK "Main" loads, Goal gets (false, none), the screen closes and nothing is
// reported. At the end the screen fades to black (1.5 s), then: Goal calls back (true, edsID and
// the answers text), closes and loads "Main"; Room sends PFinishEDS (edsID, the answers text,
// RewardIds in play order), closes and opens the room screen with WhereIsFrom 1, loading no
// scene; SweetDream sends PFinishDream when the dream's state is 0, closes and loads "Main";
// Video closes and loads "Main".
//
// Scripts that cannot be played do not strand the player: a missing script closes the screen
// as leaving early does (Goal gets false), and an options node of more than ReservedNumber
// options, a Video record without an answer for an options node, an answer outside the node's
// options, or a branch without its `next` entry ends the scene through its finish (logged).
#include "engine/Ref.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "story/eds/DSData.h"
#include "story/eds/DialogGoOnCondition.h"
#include "story/eds/DialogueStoryPanelData.h"
#include "story/eds/EdsModel.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace Engine

namespace Norvane {

class ChatMsgRecord;
class DialogueItemView;
class DialogueLoading;
class DialogueModelLoad;
class PlayerInfoProxy;
struct EDSPathMode;
struct EDSTouchMode;

class DialogueStoryPanel : public UIPanel {
public:
    using UIPanel::Init;  // stays callable beside this class's own function of the name
    static constexpr const char* NAME = "DialogueStoryPanel";
    static constexpr float FixedWaitTimeForAI = 1.0f;
    static constexpr float UnfixedWaitTimeForAI = 0.05f;
    static constexpr int ReservedNumber = 5;
    static constexpr int kBgmAfterScene = 1002;
    static constexpr float kMaskFadeSeconds = 1.5f;
    static constexpr float kToggleSeconds = 0.2f;
    // Extra seconds a camera move, a voice or an action may take beyond its own length.
    static constexpr float kCameraGrace = 2.0f;
    static constexpr float kMediaGrace = 2.0f;
    static constexpr const char* kQtePathTemplate = "Prefabs/EDS/EDSPathFollow";
    static constexpr const char* kQteTouchTemplate = "Prefabs/EDS/EDSTouchBtn";
    static constexpr const char* kPathTimeoutId = "DialogueStoryPanel_QtePath_Timeout";
    static constexpr const char* kPathTravelId = "DialogueStoryPanel_QtePath_Do";
    static constexpr const char* kTouchTimeoutId = "DialogueStoryPanel_QteTouch_Timeout";

    // ---- state ----
    std::shared_ptr<DialogueStoryPanelData> mData;
    PlayerInfoProxy* infoProxy = nullptr;
    DSData dialogData;
    std::optional<Eds> dialogue;
    std::optional<Character> character;
    int CurIdx = 0;
    DialogueNode CurNode;
    int selection = -1;
    std::vector<int> answers;
    std::vector<int> RewardIds;
    bool IsOver = false;
    bool IsPause = false;
    bool IsJump = false;
    bool IsClickEmpty = false;
    bool IsSoundOver = true;
    bool IsAnimationOver = true;
    bool SwitchingCamera = false;
    bool beginPath = false;
    int FlagCondition = -1;
    DialogGoOnCondition condition;
    DialogGoOnCondition jumpCondition;

    // ---- screen parts ----
    Engine::GameObject* content = nullptr;
    Engine::GameObject* aIDialog = nullptr;
    Engine::Text* npcDlgText = nullptr;
    Engine::Text* aIName = nullptr;
    Engine::GameObject* playerDialog = nullptr;
    Engine::Text* playerDlgText = nullptr;
    Engine::Text* playerName = nullptr;
    Engine::GameObject* asideDialog = nullptr;
    Engine::Text* asideDlgText = nullptr;
    Engine::GameObject* optionDialog = nullptr;
    std::array<Engine::GameObject*, ReservedNumber> PlayerSelection{};
    std::array<DialogueItemView*, ReservedNumber> PlayerSelectionView{};
    Engine::Button* EmptyButton = nullptr;
    Engine::GameObject* continuebtn = nullptr;
    Engine::GameObject* ChatLog = nullptr;
    ChatMsgRecord* chatMsgLog = nullptr;
    Engine::Button* ChatLogBackBtn = nullptr;
    Engine::Button* chatLog = nullptr;
    Engine::Button* chatLogBtn = nullptr;
    Engine::Button* backBtn = nullptr;
    Engine::Button* backbtn = nullptr;
    Engine::Toggle* btnToggle = nullptr;
    Engine::Image* backMask = nullptr;
    Engine::GameObject* qtePanel = nullptr;
    DialogueLoading* LoadingCanvas = nullptr;
    std::function<void(float)> LoadProgress;
    DialogueModelLoad* sceneObj = nullptr;

    // ---- operations ----
    void OnShow(const UIDataPtr& data) override;
    void Init(DSData data, std::optional<Character> chr, std::optional<Eds> row);
    void InitButtonAction();
    Engine::Routine StartChat();
    Engine::Routine NormalDialogue(Engine::Text* box, Engine::Text* name, const DialogueNode& node);
    Engine::Routine OptionsDialogue(const DialogueNode& node);
    Engine::Routine DoQtePath(EDSPathMode edsPathMode);
    Engine::Routine DoQteTouch(EDSTouchMode edsTouchMode);
    // 0 the character's box, 1 the player's, 2 the aside (each hides the others and the
    // options), 3 shows the options and changes nothing else, anything else hides all four.
    void SwitchMode(int mode);
    bool CheckContinue();
    bool WaitSelect() const { return selection != -1; }
    bool CalcCondition() const { return condition.Invoke(); }
    void ShowChatLog();
    void HideChatLog();
    bool IsChatLogShown() const { return chatLogShown_; }
    void OnBtnToggleChanged(bool isOn);
    void OnBackBtnClick();
    void OnChatLogBtnClick() {}
    void JumpOver() { IsOver = true; }
    void PlayDirector(const std::string& name);
    void OnDirectorPause(bool isOver);
    Engine::Routine WaitAIDialogueEnd(int characterCount);
    bool CheckActionPlayOver(const std::string& /*actionName*/) const { return false; }
    bool CheckCondition() const { return FlagCondition != -1; }
    void AddLog(const std::string& /*talker*/, const std::string& /*text*/, int /*actorType*/) {}
    void PreLoad();

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnHide() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void Bind();
    // The walk's end: the fade to black, then the finish of the origin.
    void Finish();
    void OnFinished();
    // Leaves without finishing: "Main" loads, Goal gets false, the screen closes.
    void Leave();
    // Ends the walk at once through its finish, with the reason in the log.
    void Abandon(const std::string& reason);
    // next[entry] of the current node, or none (the walk is abandoned) when it has no such entry.
    std::optional<int> NextOf(const DialogueNode& node, int entry);
    void PlayVoice(const std::string& audioName);
    void PlayAction(const std::string& actionName);
    Engine::Routine WaitForAction(Engine::Ref<Engine::GameObject> animatorObject, std::string actionName, float bound);
    void RestoreTimeScale();
    std::shared_ptr<SprotoType::EDSReqData> Result(bool withRewards) const;
    void SetToggleButton(Engine::Button* button, bool on, Engine::Vector2 to);

    Engine::RoutineHandle walk_;
    bool chatLogShown_ = false;
    bool finishing_ = false;
    int cameraMove_ = 0;  // which camera move a report belongs to
    int voiceLine_ = 0;   // which line's voice a report belongs to
    int optionsMet_ = 0;
    std::vector<Engine::Transform*> toggleChildren_;
};

}  // namespace Norvane
