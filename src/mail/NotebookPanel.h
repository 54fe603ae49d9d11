#pragma once
// The notebook: a strip of tabs, one per document that holds a note of the player, and for the
// selected document a page of tip cards. An unread tip lies under a fog with a pointing finger;
// touching it clears the fog, shows the character icon and claims the tip's reward. A document
// is titled "???" until one of its key tips has been read. The screen builds its own model from
// the notes it is opened with and follows only the player's reveals, not later pushes. A note
// whose tip row, or whose tip's document row, is missing is left out (logged once each).
//
//   auto data = std::make_shared<NotebookPanelData>();
//   data->notes = ProxyManager::GetProxy<NoteProxy>()->GetNotes();
//   UIMgr::OpenPanel<NotebookPanel>(UILevel::Level1, data, {}, {}, false, true);
#include "mail/NotesInfo.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine
namespace SprotoType {
class NoteData;
}

namespace Norvane {

class CommonInfoView;
class NotebookItemView;
class NotebookTabView;

class NotebookPanelData : public UIPanelData {
public:
    sproto::RecordList<SprotoType::NoteData> notes;
};

class NotebookPanel : public UIPanel {
public:
    static constexpr const char* kTweenId = "move_tag";
    static constexpr const char* kChipEffect = "Effect_Note_Chip";
    static constexpr const char* kFogEffect = "Effect_Menu_Note";
    static constexpr int kTabSound = 2107;
    static constexpr float kEnterTime = 0.3f;
    static constexpr float kSwitchOut = 0.2f;
    static constexpr float kSwitchIn = 0.3f;
    static constexpr float kMaskWidth = 515;
    static constexpr float kFogDelay = 0.1f;

    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

    void OnbackClick();
    void PlayEnterAnimation();
    // Presses the tab (as the player does).
    void OnTabClick(NotebookTabView* tab);
    void SwitchPage(int documentId);
    void SetState(int tipId, int state);
    void SetTabState(int documentId, int state);
    void Reveal(NotebookItemView* card);
    void SprotoGetNoteRewardHandler(const RecordPtr& reply);

    // ---- state ----
    int curDocid = 0;
    std::vector<NotesInfo> data;
    const std::vector<Engine::Ref<Engine::GameObject>>& fogEffects() const { return fog_efxs; }
    NotebookTabView* currentTag() const;
    // The cards made for the page on show, in their order on screen.
    std::vector<NotebookItemView*> Cards() const;
    NotesInfo* FindDocument(int documentId);

    // ---- parts ----
    Engine::Text* title() const;
    Engine::GameObject* note_empty() const;
    Engine::RectTransform* notes() const;
    Engine::RectTransform* tabs_mask() const;
    Engine::RectTransform* note_mask() const;
    Engine::CanvasGroup* note_content() const;
    CommonInfoView* commonInfo() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnHide() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void BuildModel();
    void BindTab(int index, NotebookTabView* tab);
    void BindCard(const NoteInfo& info, NotebookItemView* card);

    std::shared_ptr<NotebookPanelData> mData;
    std::vector<Engine::Ref<Engine::GameObject>> fog_efxs;
    Engine::Ref<NotebookTabView> currentTag_;
    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<Engine::RawImage> cover_;
    Engine::Ref<Engine::RectTransform> notes_, tab_place_1_, tab_place_2_, note_mask_, tabs_mask_, tab_line_;
    Engine::Ref<Engine::Text> title_;
    Engine::Ref<Engine::GameObject> note_empty_, tab_content_;
    Engine::Ref<Engine::CanvasGroup> note_content_;
    Engine::Ref<NotebookItemView> note_temple_;
    Engine::Ref<NotebookTabView> tab_temple_;
};

}  // namespace Norvane
