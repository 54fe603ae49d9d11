#pragma once
// The encounter screen of one character: the four chapters of the courtship path in their slots
// (picture, title, lock cover with the unlock condition, the link line to the next), the step
// display of the scene that follows them, the result with the date the couple formed, and the
// character's speech bubble. Chapters play as standing-picture dialogues and are reported as
// finished after every play (replays too); the server moves their states on by pushes (2053),
// which unlock the next slot and redraw the rest.
//
// Parts: title; four slot anchors chapterAnchors/anchor0..3 and link animators links/link0..3
// (each with line/line/lock and text); the chapter template chapterTemplate
// (EncounterChapterView); confirmRoot/confirmBtn with confirmRoot/confirmTips/text; resultBtn,
// resultLabel, resultDate, resultNotYet; steps/step1, steps/step1Caption, steps/step2,
// steps/step3; characterBtn, bubble/text; topRoot for the shared top bar.
#include "ui/panels/UIPanel.h"

#include "core/events/EventArgs.h"
#include "engine/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Norvane {

class CommonProxy;
class EncounterChapterView;
class EncounterPanelData;
struct Encounter;

class EncounterPanel : public UIPanel {
public:
    static constexpr int kSlots = 4;
    static constexpr int kSpeechDocBase = 2100;
    static constexpr int kJumpBase = 12001;
    static constexpr double kTipsSeconds = 2.0;
    static constexpr const char* kConfirmTips = "与{0}成为恋人\n     寻觅梦中的{1}，共度甜蜜约会";
    static constexpr const char* kLockPrefix = "解锁条件\n";

    int GetCharacterId() const;
    void UpdateChapter();
    void UpdataOther();
    void OnEncounterDataUpdate(int key, const EventArgs& args);
    void OnBack();
    void OnconfirmClick();
    void OnresultClick();
    void OncharacterClick();
    bool GuideFlag() const;
    bool GuideFlag2() const;

    bool HandleGuideStart(const GuideAction* action) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;

    const std::map<int, Engine::Ref<EncounterChapterView>>& chapterViews() const { return chapterViews_; }
    EncounterChapterView* curView() const { return curView_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    // Plays the row's dialogue (a replay with the back button once completed) and reports it.
    void OpenChapterDialogue(const Encounter& row);
    int ChapterState(int chapterId) const;
    // Shows the part for kTipsSeconds of real time (a call tagged with this screen).
    void ShowForAWhile(const std::string& path);
    // Chapter chr x 100 + 4 completed, + 5 not, and exactly `count` of the item of + 5 owned.
    bool ChaptersDoneAndItemCount(int count) const;

    std::shared_ptr<EncounterPanelData> mData;
    std::vector<Engine::Ref<Engine::Animator>> links_;
    std::vector<Engine::Ref<Engine::GameObject>> chapterReferences_;
    std::map<int, Engine::Ref<EncounterChapterView>> chapterViews_;
    Engine::Ref<EncounterChapterView> curView_;
};

}  // namespace Norvane
