#pragma once
// The simple dialog box: plays a standing-picture dialogue document as one speaker head with a
// name, one line typed character by character, choice buttons and a backlog. At an ending it
// reports the finish (PFinishSPDialogs with no choices, rewards, background or outfit), closes at
// once and, when the reply arrives, runs the opener's callback: also after a refused report (the
// connection shows the error), so the opener's flow goes on.
//
//   auto data = std::make_shared<SimpleDialogPanelData>();
//   data->spdId = 12; data->callback = [] { ... };
//   UIMgr::OpenPanel<SimpleDialogPanel>(UILevel::Level2, data);
//
// An extra node shows nothing and the box follows its first link; a dialogue that cannot be
// played (no document, no current node) closes the box and runs the callback without a report.
//
// Parts by path: content (the box's button) with head_icon, name, content_text, next_tips;
// selections with seletct_blur, selection_temple (an SPDialogSelectionItem) and
// player_select_mask; review; review_view with close and review_scroll_view (row template
// Viewport/Content/chat_log_temple, a ChatLogItem).
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "story/spd/SPDialog.h"
#include "story/spd/SPDialogCharType.h"
#include "story/spd/StandingPicDialogLog.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Norvane {

class ChatLogItem;
class PlayerInfoProxy;
class SDialogProxy;
class SPDialogSelectionItem;
class SimpleDialogPanelData;
struct Character;

class SimpleDialogPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SimpleDialogPanel";
    static constexpr const char* kNoDelayPref = "SPDNoDelay";
    static constexpr const char* kPlayerName = "我";
    static constexpr float kTypeStep = 0.025f;
    static constexpr float kLinePause = 0.1f;
    static constexpr float kMaskSeconds = 0.7f;

    std::shared_ptr<SimpleDialogPanelData> mData;
    SDialogProxy* proxy = nullptr;
    PlayerInfoProxy* playerInfo = nullptr;
    std::map<int, const Character*> characters;
    std::optional<std::vector<StandingPicDialogLog>> chatLogs;
    bool isBreak = false;
    bool isTypingEnd = false;

    void NextNode();
    void UpdateNormalNode(const ArticleDialog::BlockNode& node);
    void UpdateEndingNode(const ArticleDialog::EndingNode& ending);
    void ShowSelections(const ArticleDialog::BlockNode& node);
    void UpdateHead(const ArticleDialog::BlockNode& node);
    Engine::Routine TextTyping(std::string text);
    void AddLogs(const std::string& n, const std::string& text, SPDialogCharType type, int voiceId);
    void AddLogs(int id, const std::string& text, SPDialogCharType type, int voiceId);
    void OncontentClick();
    void OnreviewClick();
    void OncloseClick();
    // The choice row's report.
    void OnSelect(const ArticleDialog::BlockNode& node, const ArticleDialog::LinkPort& port);

    const Engine::Ref<Engine::Button>& content() const { return content_; }
    const Engine::Ref<Engine::Image>& head_icon() const { return head_icon_; }
    const Engine::Ref<Engine::Text>& name() const { return name_; }
    const Engine::Ref<Engine::Text>& content_text() const { return content_text_; }
    const Engine::Ref<Engine::Image>& next_tips() const { return next_tips_; }
    const Engine::Ref<Engine::GameObject>& selections() const { return selections_; }
    const Engine::Ref<SPDialogSelectionItem>& selection_temple() const { return selection_temple_; }
    const Engine::Ref<Engine::GameObject>& player_select_mask() const { return player_select_mask_; }
    const Engine::Ref<Engine::Button>& review() const { return review_; }
    const Engine::Ref<Engine::GameObject>& review_view() const { return review_view_; }
    const Engine::Ref<ChatLogItem>& chat_log_temple() const { return chat_log_temple_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void OnBeforeDestroy() override;

private:
    void FindParts();
    void StartTyping(const std::string& text);
    // Closes the box and runs the callback, with no report (nothing to play).
    void EndUnplayable(const std::string& why);

    Engine::RoutineHandle typing_;
    bool ended_ = false;
    Engine::Ref<Engine::Button> content_, review_, close_;
    Engine::Ref<Engine::Image> head_icon_, next_tips_, seletct_blur_;
    Engine::Ref<Engine::Text> name_, content_text_;
    Engine::Ref<Engine::GameObject> selections_, player_select_mask_, review_view_;
    Engine::Ref<SPDialogSelectionItem> selection_temple_;
    Engine::Ref<Engine::ScrollRect> review_scroll_view_;
    Engine::Ref<ChatLogItem> chat_log_temple_;
};

}  // namespace Norvane
