#pragma once
// One block of the article on the reader's scrolling column. It shows the block's text (a tab is
// a line break, the first line indented by two font sizes), finds the story tags in it, and as
// the reader scrolls fires each tag's effect once, when the tag's first character passes above
// the reader's judge line: a keyword background (TBG), a text effect (TFX; TP 1 also turns the
// run dark red), a sound (SFX). The markers of text events met before are laid over their words
// 0.2 s after Init. Crack and cliff blocks carry a dissolving crack picture while the block still
// hides events.
//
//   view->Init(block, judgeLine);
//   view->UpdateView();            // on every scroll step
//
// Template values (paths below this object): "m_text" (a Text), "m_checkPoint", "m_crackImage"
// (an Image), "m_eventContent", "m_cliff_line_block", "m_cliff_line". Marker and effect
// templates: "Prefabs/UI/Dream/TextEventItem", "Prefabs/UI/Dream/ArticleBlockKeywordBg",
// "Prefabs/Effects/Article/TextEffect/<n>" (and ".../default"). The view's tweens and delayed
// calls end with it.
#include "articles/format/Article.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/StoryInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SprotoType {
class ArticleData;
}

namespace Engine {
class GameObject;
class Image;
class Material;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class BlockItemView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "BlockItemView";
    static constexpr std::string_view kEventItemPath = "Prefabs/UI/Dream/TextEventItem";
    static constexpr std::string_view kKeywordBgPath = "Prefabs/UI/Dream/ArticleBlockKeywordBg";
    static constexpr std::string_view kTextEffectPath = "Prefabs/Effects/Article/TextEffect/";
    static constexpr int kCrackSound = 4504;
    // Markers are as wide as their line piece plus this; reward events 60 more.
    static constexpr float kMarkerPadding = 15;
    static constexpr float kAwardWidening = 60;
    static void RegisterType();

    // ---- parts ----
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::GameObject> m_checkPoint;
    Engine::Ref<Engine::Image> m_crackImage;
    Engine::Ref<Engine::Transform> m_eventContent;
    Engine::Ref<Engine::GameObject> m_cliff_line_block;
    Engine::Ref<Engine::GameObject> m_cliff_line;

    // ---- state ----
    std::optional<BlockNode> blockItem;
    BlockType blockType = BlockType::NORMAL;
    std::string TextString;
    Engine::Ref<Engine::GameObject> mLine;
    std::vector<int> DoneEventId;
    std::vector<int> DoneEffectId;
    std::shared_ptr<SprotoType::ArticleData> articleData;
    // The crack picture's own copy of its material ("_DissolveTex", "_Progress").
    std::shared_ptr<Engine::Material> crackMaterial;

    void Init(const BlockNode& block, Engine::GameObject* judgeLine);
    void UpdateView();
    void UpdateCrackImageBG();
    void HideCrackImageBG();
    void UpdateKeyWordShow();

    // The Id of every ITEM, TOPIC or NOTE entry above 0, in order, repeats kept.
    std::vector<int> GetEventIds() const;
    // Some event of the block has not been met in this reading.
    bool HasCrackEffect() const;
    // The block's first port leads to an ending.
    bool CheckEndBlock() const;

    // Places one object from the template per line piece of the entry's run and returns the
    // event markers among them (an event marker is placed once per view).
    std::vector<Engine::Component*> SetKeywordBg(const Engine::StoryInfo& info, std::string_view path,
                                                 const std::string& name = {}, bool record = false);
    // SetKeywordBg for every entry of that Id (record off).
    void AddKeyWordBg(int id, std::string_view path, const std::string& name);
    // Id to the entry's shown text (a later entry of the same Id wins).
    std::map<int, std::string> GetIdStringParts() const;
    // One point (the text's local space) per distinct event of the block that exists in the
    // article and that the reader can show, in order of first appearance.
    std::vector<Engine::Vector3> GetAllEventPosition() const;
    // Some entry of that Id has its first character at or above the judge line.
    bool IsKeyWordShow(int id) const;
    // The judge line's y minus the first entry's first-character y, in the space of this view's
    // parent; false without such an entry.
    std::pair<float, bool> GetKeyWordOffset(int id) const;
    // The non-overlapping occurrences of part in text.
    static int SubstringCount(std::string_view text, std::string_view part);

    // Cuts an entry's run into line pieces: (first, last) character pairs.
    std::vector<std::pair<int, int>> LinePieces(const Engine::StoryInfo& info) const;
    // Turns the entry's run dark red in the text.
    void SetTextBlod(const Engine::StoryInfo& info);
    // Plays text effect n (the default one below 1) over each line piece of the run.
    void SetTextEffect(const Engine::StoryInfo& info, int n);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    const std::vector<Engine::StoryInfo>& Stories() const;
    Engine::Vector3 WorldOfText(Engine::Vector3 local) const;
    void SetItemShow();
    void KillTweens();

    std::string textPath_, checkPointPath_, crackImagePath_, eventContentPath_, cliffLineBlockPath_, cliffLinePath_;
    Engine::TweenRef crackTween_;  // the crack picture's dissolve in or out
    bool crackHiding_ = false;     // crackTween_ dissolves it out
};

}  // namespace Norvane
