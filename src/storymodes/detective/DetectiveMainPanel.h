#pragma once
// The board of one detective case. Its tabs are the case's chapters; for the selected chapter it
// shows the main words with the sub-words found so far, the questions, the reward and the deduce
// button. A word opens its detail (text or picture, source, dialogue replay); a question opens
// the answer screen or replays its answer; the deduce button opens the deduction screen. Every
// detective update redraws the selected chapter. Opened at Level1, without fade, with blur.
//
// Chapters, words and questions the tables lack are left out with a log line.
#include "engine/Ref.h"
#include "storymodes/detective/DetectiveMainPanelData.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class CommonItemView;
class DetectiveMainWordView;
class DetectiveQuestionView;
class TableGroup;
struct DetectiveNode;

class DetectiveMainPanel : public UIPanel {
public:
    static constexpr int kTabs = 4;
    static constexpr float kNoSubWordHeight = 100;

    void OnTableClick(int index);
    void UpdateInfo(int chapterId);
    void ShowDetail(const DetectiveNode* data, Engine::Transform* reference, bool mainWord);
    void Ondetail_coverClick();
    void OnBack();
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

    // ---- what the board shows ----
    const std::map<int, int>& chapterIdDict() const { return chapterIdDict_; }
    const std::vector<Engine::Ref<DetectiveMainWordView>>& mainWordViews() const { return mainWordViews_; }
    const std::vector<Engine::Ref<DetectiveQuestionView>>& questionViews() const { return questionViews_; }
    std::vector<CommonItemView*> rewardViews() const;
    const DetectiveNode* detailNode() const { return detailNode_; }
    TableGroup* tabs() const;
    Engine::GameObject* tabButton(int index) const;
    Engine::Button* get_reward() const;
    Engine::Image* get_reward_text() const;
    Engine::GameObject* get_reward_hint() const;
    Engine::Button* reward_review() const;
    Engine::Button* detective() const;
    Engine::Image* detective_text() const;
    Engine::GameObject* detail() const;
    Engine::Button* detail_photo() const;
    Engine::Text* detail_text() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnDetectiveDataUpdate(int key, const EventArgs& args);
    void OnDetectiveQuestionFinish(int key, const EventArgs& args);
    // Draws main word i; false for an uncleared or locked word.
    bool DrawMainWord(int index, DetectiveMainWordView* view, const DetectiveNode& word);
    void DrawQuestion(int chapterId, DetectiveQuestionView* view);
    void DrawReward(int chapterId);
    void DrawDeduce(bool allClear);
    void HideDetail();

    std::shared_ptr<DetectiveMainPanelData> mData;
    std::map<int, int> chapterIdDict_;
    std::vector<Engine::Ref<DetectiveMainWordView>> mainWordViews_;
    std::vector<Engine::Ref<DetectiveQuestionView>> questionViews_;
    const DetectiveNode* detailNode_ = nullptr;
    Engine::Ref<Engine::GameObject> detectiveEfx_;

    Engine::Ref<Engine::RawImage> cover_;
    Engine::Ref<Engine::Image> title_;
    Engine::Ref<Engine::ScrollRect> words_;
    Engine::Ref<DetectiveMainWordView> main_word_temple_;
    Engine::Ref<TableGroup> tabs_;
    Engine::Ref<DetectiveQuestionView> question_temple_;
    Engine::Ref<CommonItemView> reward_temple_;
    Engine::Ref<Engine::Button> get_reward_, reward_review_, detective_;
    Engine::Ref<Engine::Image> get_reward_text_, detective_text_;
    Engine::Ref<Engine::GameObject> get_reward_hint_;
    Engine::Ref<Engine::GameObject> detail_, detail_review_content_, detail_arrow_main_, detail_arrow_sub_;
    Engine::Ref<Engine::Button> detail_cover_, detail_photo_, detail_review_;
    Engine::Ref<Engine::Transform> detail_content_;
    Engine::Ref<Engine::Text> detail_title_, detail_text_, detail_source_;
};

}  // namespace Norvane
