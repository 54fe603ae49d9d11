#pragma once
// The article reader: one story card's article as a vertical scroll of block views. The walk
// starts at block 0 and follows each block's first port, stops at a cliff block until its block
// event (or a dialogue ending) chooses the branch, and ends at a block that leads to an ending,
// where the ending button finishes the reading. Blocks reveal as they pass the judge line; music
// changes per block. The server's record of the reading replays the known branches at once.
//
//   auto data = std::make_shared<DreamArticlePanelData>();
//   data->ArticleAttrId = 3101;
//   UIMgr::OpenPanel<DreamArticlePanel>(UILevel::Level1, data);
//
// Split over .cpp (creation, showing, walk, ending, back), .Scan.cpp (scans and action points),
// .Side.cpp (the found-events side bar), .Opening.cpp (the opening presentation) and .Guide.cpp
// (the guide's steps). Template
// "Blueprints/UI/DreamArticlePanel"; parts by path (see FindParts). Its tweens and delayed calls
// carry the panel as their target.
#include "articles/format/Article.h"
#include "articles/reader/DreamArticleBGMInfo.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SprotoType {
class ArticleData;
}

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Material;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace Engine

namespace Norvane {

class ArticleProxy;
class BlockItemView;
class DreamArticlePanelData;
class DreamScanEffectController;
class DreamSideBarGroupView;
class DreamSideView;
class FunctionBlockItemView;

class DreamArticlePanel : public UIPanel {
public:
    static constexpr const char* NAME = "DreamArticlePanel";
    bool KeepsMessageBarAway() const override { return true; }
    static constexpr const char* kBlockItemPath = "Prefabs/UI/Dream/BlockItemView";
    static constexpr const char* kLastPositionKey = "LAST_READING_POSITION";
    static constexpr const char* kJudgeLineKey = "JUDGE_LINE";
    static constexpr const char* kOutOfFogText = "只能在迷雾区域进行共鸣";
    static constexpr int kBackDoc = 330;
    static constexpr int kCliffSound = 4510;
    static constexpr int kScanStartSound = 2101;
    static constexpr int kSideBarSound = 4507;
    static constexpr float kScanRadius = 102;
    static constexpr float kSideOpenX = 0, kSideClosedX = 465;

    // ---- operations of the other reader parts and of other screens ----
    // Goes on with branch `index` (1-based) of the current cliff; nothing below 1, logged and
    // stopped beyond the cliff's ports.
    void ShowBranch(int index);
    void UpdateActionSlider(int curValue, int maxValue);
    // The marker icon and material of an event's text type; null for a type the reader shows no
    // marker for.
    static const std::string* GetEventSprite(int type);
    static const std::string* GetEventMaterial(int type);
    // The reader shows events of that text type (it has an icon for it).
    static bool CanEventDisplay(int type);
    // Dispatches a cliff's block event by its text type.
    void TraggerBlockEvent(const ArticleEvent& event);
    // The found-events side bar.
    void GenerateEventStringList();
    void UpdateTotalBar();
    void FinishEvents();
    void OnSideHandleClick();
    void OnSideCoverClick();
    // Scans.
    void Onsearch_startClick();
    void Onsearch_cancalClick();
    void OnArticleClick();
    void ChangeSearchState(bool on);
    void ScanItems();
    void ShowTextEvent(BlockItemView* block, const std::vector<int>& candidates);
    // The opening's continue button.
    void OnLoadingContinueClick();
    // The walk's buttons.
    void OnCliffClick();
    void OnEndClick();
    void OnBackClick();
    void OnToEndingClick();
    void OnScrollChanged();
    void SetDreamBlockFX();
    bool IsOpeningFinish() const { return m_openingFinish; }
    // The ending is offered and the text scrolled to within kEndMargin of its end.
    bool IsArticleShowEnd() const;
    // How far the content is scrolled past its end (negative before it): the function block is
    // pulled out past kPullOutDistance, which a finger reaches through the elastic scroll.
    float PastTheEnd() const;
    static constexpr float kEndMargin = 60;
    static constexpr float kPullOutDistance = 150;
    void SetScrollRectEnable(bool on);
    Engine::RectTransform* GetListItemById(int blockId) override;
    // Guide support (.Guide.cpp): keywords of the revealed blocks and the guide's step hooks.
    bool IsKeyWordShow(int id) const;
    float GetKeyWordOffset(int id) const;
    void MoveToKeyWord(int id);
    void AddKeyWordBg(int id, const std::string& path, const std::string& name);
    bool HandleGuideStart(const GuideAction* action) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;
    bool HandleGuideAction(const GuideAction* action, Engine::GameObject* target, std::function<void()> callback) override;

    // ---- state (read by tests and the other parts) ----
    std::shared_ptr<DreamArticlePanelData> mData;
    std::shared_ptr<SprotoType::ArticleData> articleData;
    std::vector<Engine::Ref<BlockItemView>> blockItems;
    int count = 0;
    std::optional<BlockNode> m_CurNode;
    Engine::Ref<BlockItemView> m_lastChild;
    std::vector<DreamArticleBGMInfo> bgms;
    int max_block_idx = 0;
    float max_reading_position = 0;
    bool m_openingFinish = false;
    bool searchOn = false;
    bool loaded = false;  // the reading was loaded (first showing)
    std::vector<int> m_helpIntList;
    std::vector<Engine::Ref<Engine::Image>> searchAnims;
    std::map<int, std::string> eventStringList;
    std::map<int, Engine::Ref<DreamSideBarGroupView>> sideEvents;
    // Names of the cliff marks added, in order.
    std::vector<std::string> cliffMarks;

    // ---- parts ----
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::RectTransform> m_ViewportRT, m_ItemContent;
    Engine::Ref<Engine::GameObject> line;
    Engine::Ref<FunctionBlockItemView> m_functionBlock;
    Engine::Ref<Engine::GameObject> cliffMark, cliffEffect, spd_bg, completeIcon, scanArea, m_Mask;
    Engine::Ref<Engine::Button> backBtn, toEndingBtn, searchStart, searchCancel, readingMask, sideBack;
    Engine::Ref<Engine::Image> buffIcon, blackMask;
    Engine::Ref<Engine::Slider> actionSlider;
    Engine::Ref<Engine::Text> actionText, consumeText, m_TopTitle;
    Engine::Ref<DreamScanEffectController> scan_effect;
    Engine::Ref<DreamSideView> side;
    // Opening groups.
    Engine::Ref<Engine::CanvasGroup> title, loading;
    Engine::Ref<Engine::Text> chapterIndex, chapterName, roleName, dateText, loadingDetail;
    Engine::Ref<Engine::GameObject> chapterLine;
    Engine::Ref<Engine::Button> loadingContinue;
    Engine::Ref<Engine::GameObject> loadingModel;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnHide() override;
    void ClearUIComponents() override;
    void OnDisable() override;

private:
    void FindParts();
    ArticleProxy* Articles() const;
    void UpdateView();
    void AddNode(const BlockNode& node);
    void NextNode();
    int KnownBranch(const BlockNode& node) const;
    void RunOpening();
    void ParkLine();
    void RestoreLine();
    void AfterOpening();
    void SlideSide(bool open, bool animateEntries);
    void FadeCover(bool in);

    Engine::Vector2 lineAnchored_{};
    bool lineParked_ = false;
    static constexpr const char* searchLoopTag_ = "DreamArticlePanel.scan";
};

}  // namespace Norvane
