#include "articles/views/BlockItemView.h"

#include "articles/ArticleTestSupport.h"
#include "articles/ArticlesFeature.h"
#include "player/PlayerFeature.h"
#include "articles/reader/TextEventItem.h"
#include "articles/service/ArticleProxy.h"
#include "articles/views/BlockItemFXView.h"
#include "articles/views/FunctionBlockItemView.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "protocol/SprotoType/ArticleData.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr const char* kRect = R"({"type":"RectTransform","anchorMin":[0.5,0.5],"anchorMax":[0.5,0.5],"sizeDelta":[10,40]})";

// A block view of font size 20 (lines 24 high) whose text is 150 wide (seven wide glyphs a line),
// on a canvas, with its judge line; the article being read has events 101 (a picture), 102 (a
// reward) and 103 (a sound).
class BlockItemViewTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        articletest::WriteTable(world, "ArticleAttrTable", R"({"id":3101,"chr":1,"type":1,"articleID":3101})");
        for (const char* path : {"Prefabs/UI/Dream/TextEventItem", "Prefabs/UI/Dream/ArticleBlockKeywordBg"})
            articletest::WriteContent(world, std::string(path) + ".json",
                                      std::string(R"({"name":"Marker","components":[)") + kRect + R"(,{"type":"Image","sprite":"bg"}]})");
        articletest::WriteContent(world, "Prefabs/Effects/Article/TextEffect/default.json",
                                  std::string(R"({"name":"Effect","components":[)") + kRect +
                                      R"(],"children":[{"name":"Label","components":[{"type":"RectTransform"},{"type":"Text"}]}]})");
        PlayerFeature::Install();
        ArticlesFeature::Install();
        ProxyManager::Instance()->Init();
        proxy = ProxyManager::GetProxy<ArticleProxy>();
        proxy->CurArticleAttr = *ArticleAttrModel::Instance().GetArticleAttrById(3101);
        record = std::make_shared<SprotoType::ArticleData>();
        record->set_id(3101);
        proxy->ArticleData = std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>(std::vector<std::shared_ptr<SprotoType::ArticleData>>{record});
        auto article = std::make_shared<Article>();
        for (auto [id, type] : {std::pair{101, 0}, {102, 2}, {103, 1}}) {
            ArticleEvent e;
            e.ID = id;
            e.TextType = type;
            article->Events.push_back(e);
        }
        proxy->SetSData(article);
        canvas = uitest::MakeCanvas();
        GameObject* block = uitest::MakeRect("Block", canvas, 0, 0, 300, 600);
        view = block->AddComponent<BlockItemView>();
        auto* text = uitest::MakeRect("Text", block, 0, 300, 150, 300)->AddComponent<Engine::Text>();
        text->SetFontSize(20);
        uitest::RectOf(text->gameObject())->SetPivot({0, 1});  // the text grows downwards from its top
        view->m_text = text;
        view->m_eventContent = uitest::MakeRect("Events", block, 0, 0, 300, 600)->transform();
        view->m_crackImage = uitest::MakeImage("Crack", block, 0, 0, 300, 600);
        line = GameObject::Create("JudgeLine", canvas);
        line->transform()->SetPosition({0, 10000, 0});  // above everything
    }

    BlockNode Block(std::string text, int type = 0) {
        BlockNode b;
        b.ID = 4;
        b.text = std::move(text);
        b.blockType = type;
        b.linkPort = {{5, -1}};
        return b;
    }
    Engine::Text* text() const { return view->m_text.Get(); }
    std::vector<GameObject*> Markers() const {
        std::vector<GameObject*> out;
        Engine::Transform* content = view->m_eventContent.Get();
        for (std::size_t i = 0; i < content->childCount(); ++i) out.push_back(content->GetChild(i)->gameObject());
        return out;
    }
    // The reader's event markers made so far: the event of each and whether it came up as a
    // record (at once, without the reveal of a first meeting, which starts from transparent).
    std::vector<std::pair<int, bool>> Marked() const {
        std::vector<std::pair<int, bool>> out;
        for (GameObject* go : Markers())
            if (auto* item = go->GetComponent<TextEventItem>())
                out.emplace_back(item->id, item->image && item->image->color().a == 1);
        return out;
    }
    static float Width(GameObject* go) { return uitest::RectOf(go)->rect().width; }
    // The world y of a shown character.
    float CharY(int index) const {
        const auto& c = text()->textInfo().characterInfo.at(static_cast<std::size_t>(index));
        return text()->rectTransform()->TransformPoint({0, (c.ascender + c.descender) / 2, 0}).y;
    }

    ArticleProxy* proxy = nullptr;
    std::shared_ptr<SprotoType::ArticleData> record;
    BlockItemView* view = nullptr;
    GameObject* canvas = nullptr;
    GameObject* line = nullptr;
};

// The first line is indented by the markup only (nothing here measures it): seven glyphs a line.
// "一二三四五" and the run "六七八九十": 六七 end line 0 (x 100 to 140), 八九十 start line 1.
TEST_F(BlockItemViewTest, ARunWrappedOverTwoLinesGetsOneMarkerPerLinePiece) {
    view->Init(Block("一二三四五<OB TI=101>六七八九十</OB>\t<OB TI=102>奖励</OB>"), line);
    EXPECT_EQ(text()->text(), "<line-indent=40>一二三四五<OB TI=101>六七八九十</OB>\n<OB TI=102>奖励</OB>");
    const auto& stories = text()->textInfo().storyInfo;
    ASSERT_EQ(stories.size(), 2u);
    EXPECT_EQ(view->LinePieces(stories[0]), (std::vector<std::pair<int, int>>{{5, 6}, {7, 9}}));

    std::vector<Engine::Component*> markers = view->SetKeywordBg(stories[0], BlockItemView::kEventItemPath);
    ASSERT_EQ(markers.size(), 2u);
    std::vector<GameObject*> made = Markers();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FLOAT_EQ(Width(made[0]), 40 + 15);  // 六七
    EXPECT_FLOAT_EQ(Width(made[1]), 60 + 15);  // 八九十
    // Each sits on the centre of its piece.
    const Vector3 centre = text()->rectTransform()->TransformPoint(stories[0].GetCenterPos(5, 6));
    EXPECT_FLOAT_EQ(made[0]->transform()->position().x, centre.x);
    EXPECT_FLOAT_EQ(made[0]->transform()->position().y, centre.y);
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, bool>>{{101, false}, {101, false}}));
    // An event's markers are placed once per view.
    EXPECT_TRUE(view->SetKeywordBg(stories[0], BlockItemView::kEventItemPath).empty());
    EXPECT_EQ(Markers().size(), 2u);

    // A reward event's marker is 60 wider again; the name is given to each object.
    view->SetKeywordBg(stories[1], BlockItemView::kEventItemPath, "reward", false);
    ASSERT_EQ(Markers().size(), 3u);
    EXPECT_FLOAT_EQ(Width(Markers()[2]), 40 + 15 + 60);
    EXPECT_EQ(Markers()[2]->name(), "reward");
    EXPECT_EQ(view->DoneEventId, (std::vector<int>{101, 102}));
}

TEST_F(BlockItemViewTest, MarkersOfEventsAlreadyMetAppearAfterAFifthOfASecond) {
    proxy->SetEventState(102, 2);
    view->Init(Block("<OB TI=101>一</OB><OB NT=102>二</OB><OB TK=102>三</OB><OB TI=-1>四</OB>"), line);
    world.Step(0.1);
    EXPECT_TRUE(Markers().empty());
    world.Step(0.15);
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, bool>>{{102, true}})) << "one event, placed once, as a record";
    EXPECT_EQ(view->GetEventIds(), (std::vector<int>{101, 102, 102}));
    EXPECT_TRUE(view->HasCrackEffect());
    proxy->SetEventState(101, 2);
    EXPECT_FALSE(view->HasCrackEffect());
    EXPECT_FALSE(view->CheckEndBlock());
    EXPECT_EQ(view->GetIdStringParts(), (std::map<int, std::string>{{-1, "四"}, {101, "一"}, {102, "三"}}));
}

TEST_F(BlockItemViewTest, SetUpSizesTheTextAndMarksCliffs) {
    view->m_cliff_line = GameObject::Create("CliffLine", view->gameObject());
    view->m_cliff_line->SetActive(false);
    BlockNode cliff = Block("一二三四五六七八", 2);  // two lines
    cliff.linkPort = {{-1, 3}};
    view->Init(cliff, line);
    EXPECT_FLOAT_EQ(text()->rectTransform()->rect().height, 48);
    EXPECT_TRUE(view->m_cliff_line->activeSelf());
    EXPECT_TRUE(view->CheckEndBlock());
    EXPECT_EQ(view->blockType, BlockType::MEMORY_CLIFF);
    EXPECT_EQ(view->articleData, record);
    // The crack picture starts shown but transparent.
    EXPECT_TRUE(view->m_crackImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->m_crackImage->color().a, 0);
}

// Effects fire once each, when their first character is strictly above the judge line.
TEST_F(BlockItemViewTest, EffectsFireOnceWhenTheirWordsPassAboveTheJudgeLine) {
    view->Init(Block("<OB TBG=1>背景</OB><OB SFX=bgm_rain>雨</OB>\t<OB TP=1>提示</OB><OB TP=2>斜</OB><OB XX=>无</OB>"), line);
    const float firstLine = CharY(0), secondLine = CharY(4);  // 3 is the line break
    // Exactly level with the first line: shown for the guide, but nothing fires.
    line->transform()->SetPosition({0, firstLine, 0});
    EXPECT_TRUE(view->IsKeyWordShow(1));
    EXPECT_TRUE(world.LogContains("Item IsKeyWordShow"));
    view->UpdateView();
    EXPECT_TRUE(view->DoneEffectId.empty());
    EXPECT_FALSE(view->IsKeyWordShow(2)) << "the second line is below";

    // Just below the first line: the background and the sound (its key is no sound id, so the
    // audio layer says so) fire.
    line->transform()->SetPosition({0, firstLine - 1, 0});
    view->UpdateView();
    EXPECT_EQ(view->DoneEffectId, (std::vector<int>{0, 2}));
    ASSERT_EQ(Markers().size(), 1u);
    EXPECT_EQ(Markers()[0]->GetComponent<Engine::Image>()->sprite(), "") << "a keyword background shows no sprite";
    EXPECT_FLOAT_EQ(Width(Markers()[0]), 40 + 15);
    EXPECT_TRUE(world.LogContains("bgm_rain"));
    EXPECT_TRUE(Marked().empty()) << "a background is no event marker";

    // Below the second line: the tips run turns dark red and plays the default effect; a tips
    // run of another value and a tag of no known kind with no value do nothing.
    line->transform()->SetPosition({0, secondLine - 1, 0});
    view->UpdateView();
    EXPECT_EQ(view->DoneEffectId, (std::vector<int>{0, 2, 4, 6}));
    EXPECT_NE(text()->text().find("<OB TP=1><color=#660000>提示</color></OB>"), std::string::npos) << text()->text();
    EXPECT_EQ(text()->textInfo().storyInfoCount, 5) << "the entries are read again from the new text";
    GameObject* effect = text()->transform()->Find("Effect(Clone)") ? text()->transform()->Find("Effect(Clone)")->gameObject() : nullptr;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetComponentInChildren<Engine::Text>(true)->text(), "提示");
    // Nothing fires twice; the effect grows, fades and goes.
    view->UpdateView();
    EXPECT_EQ(view->DoneEffectId.size(), 4u);
    EXPECT_EQ(Markers().size(), 1u);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 1.2f);
    world.Step(0.6);
    EXPECT_EQ(text()->transform()->Find("Effect(Clone)"), nullptr);
}

TEST_F(BlockItemViewTest, TheCrackShowsWhileEventsHideAndDissolvesOnce) {
    view->Init(Block("<OB TI=101>裂</OB>", 1), line);
    Engine::Image* crack = view->m_crackImage.Get();
    view->UpdateView();
    EXPECT_FLOAT_EQ(crack->color().a, 1);
    EXPECT_FLOAT_EQ(view->crackMaterial->GetFloat("_Progress"), 0);
    world.Step(0.4);
    EXPECT_GT(view->crackMaterial->GetFloat("_Progress"), 0.3f);
    world.Step(0.4);
    EXPECT_FLOAT_EQ(view->crackMaterial->GetFloat("_Progress"), 1) << "0.75 s on a card not yet completed";

    proxy->SetEventState(101, 2);
    view->UpdateView();
    EXPECT_FLOAT_EQ(view->crackMaterial->GetFloat("_Progress"), 1);
    world.Step(0.5);
    const float halfway = view->crackMaterial->GetFloat("_Progress");
    EXPECT_LT(halfway, 0.75f);
    view->UpdateView();  // a scroll step during the dissolve lets it run on
    EXPECT_FLOAT_EQ(view->crackMaterial->GetFloat("_Progress"), halfway);
    world.Step(0.6);
    EXPECT_FALSE(crack->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(crack->color().a, 0);
    // A card completed before shows its crack in 0.25 s.
    record->set_state(1);
    proxy->events.clear();
    view->UpdateView();
    world.Step(0.27);
    EXPECT_FLOAT_EQ(view->crackMaterial->GetFloat("_Progress"), 1);
}

// The anchor of a wrapped run whose end lies left of its start is the end of its first line.
TEST_F(BlockItemViewTest, EventAnchorsAndTheGuideOffsets) {
    view->Init(Block("一二三四五<OB TI=101>六七八</OB><OB TI=103>九</OB>\t<OB TI=102>奖</OB><OB TI=101>再</OB><OB TI=9>无</OB>"), line);
    std::vector<Vector3> points = view->GetAllEventPosition();
    ASSERT_EQ(points.size(), 2u) << "101 once, 102; the sound 103 cannot be shown, 9 is not in the article";
    const auto& c = text()->textInfo().characterInfo;
    EXPECT_FLOAT_EQ(points[0].x, (c[5].topLeft.x + c[6].bottomRight.x) / 2);  // 六 to 七, the end of line 0
    EXPECT_FLOAT_EQ(points[0].y, (c[5].topLeft.y + c[6].bottomRight.y) / 2);
    EXPECT_FLOAT_EQ(points[1].x, (c[10].topLeft.x + c[10].bottomRight.x) / 2);

    // The guide's offset: from the word's first character up to the judge line, in the view's
    // parent's space.
    line->transform()->SetPosition({0, CharY(5) + 30, 0});
    auto [offset, found] = view->GetKeyWordOffset(101);
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(offset, 30);
    EXPECT_FALSE(view->GetKeyWordOffset(55).second);
    EXPECT_FALSE(view->IsKeyWordShow(101));

    struct Count { const char* text; const char* part; int n; } counts[] = {
        {"aaaa", "aa", 2}, {"abcabc", "abc", 2}, {"abc", "d", 0}, {"", "a", 0}, {"abc", "", 0},
    };
    for (const Count& k : counts) EXPECT_EQ(BlockItemView::SubstringCount(k.text, k.part), k.n) << k.text;
}

TEST_F(BlockItemViewTest, TheOverlayScalesByLinesAndTheBombEndsIt) {
    struct Case { BlockItemFXSizeType size; int lines; float y; } cases[] = {
        {BlockItemFXSizeType::Big, 4, 1},      {BlockItemFXSizeType::Big, 5, 1.2f},
        {BlockItemFXSizeType::Big, 9, 2.0f},   {BlockItemFXSizeType::Small, 1, 1},
        {BlockItemFXSizeType::Small, 2, 1.5f}, {BlockItemFXSizeType::Small, 3, 2.0f},
        {BlockItemFXSizeType::Small, 4, 1},
    };
    for (const Case& c : cases) {
        auto* fx = GameObject::Create("FX", canvas)->AddComponent<BlockItemFXView>();
        fx->m_SizeType = c.size;
        fx->SetScaleByLine(c.lines);
        EXPECT_FLOAT_EQ(fx->transform()->localScale().y, c.y) << static_cast<int>(c.size) << " " << c.lines;
    }
    auto* fx = GameObject::Create("FX", canvas)->AddComponent<BlockItemFXView>();
    fx->m_ClickObj = GameObject::Create("Click", fx->gameObject());
    fx->m_BombObj = GameObject::Create("Bomb", fx->gameObject());
    fx->m_BombObj->SetActive(false);
    fx->HideClickFX();
    EXPECT_FALSE(fx->m_ClickObj->activeSelf());
    fx->ShowClickFX();
    EXPECT_TRUE(fx->m_ClickObj->activeSelf());
    fx->HideAccumulationFX();  // no accumulation object: nothing to hide
    int called = 0;
    Engine::Ref<GameObject> object = fx->gameObject();
    fx->ShowBombFX([&] { ++called; });
    EXPECT_TRUE(fx->m_BombObj->activeSelf());
    world.Step(0.4);
    EXPECT_EQ(called, 0);
    world.Step(0.2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(BlockItemViewTest, TheFunctionBlockPullsOutItsBranchButtonUnlessTheEndingShows) {
    auto* function = uitest::MakeRect("Function", canvas, 0, 0, 300, 200)->AddComponent<FunctionBlockItemView>();
    function->block = uitest::RectOf(function->gameObject());
    function->btnCliff = GameObject::Create("Cliff", function->gameObject());
    function->btnEnd = GameObject::Create("End", function->gameObject());
    function->HideIn();
    EXPECT_FLOAT_EQ(function->block->rect().height, 0);
    EXPECT_FALSE(function->btnCliff->activeSelf());
    function->PullOut();
    EXPECT_FLOAT_EQ(function->block->rect().height, 200);
    EXPECT_FALSE(function->btnCliff->activeSelf()) << "the ending button shows";
    function->btnEnd->SetActive(false);
    function->PullOut();
    EXPECT_TRUE(function->btnCliff->activeSelf());
}

}  // namespace
}  // namespace Norvane
