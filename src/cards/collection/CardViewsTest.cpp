// The card pictures: the 2D tile's faces, perfect effect and badge, the chapter and time-group
// rows of the collection, and the 3D card's faces, materials and star replay.
#include "cards/collection/CardGroupView.h"
#include "cards/collection/CardView.h"
#include "cards/collection/Cards2dItemView.h"
#include "cards/collection/Cards2dView.h"
#include "cards/collection/Cards3dItemView.h"
#include "cards/collection/Cards3dView.h"

#include "cards/CardsTestSupport.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/ArticleAttrModel.h"
#include "ui/widgets/UIChildren.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using cardstest::CardState;

// Returns the table's own row, so a test can compare pointers, as with tile->articleAttr and
// Row(1101).
const ArticleAttr* Row(int id) { return ArticleAttrModel::Instance().GetArticleAttrById(id); }

// Builds tiles under one holder object, on top of the shared card fixture whose SetUp has to run
// first.
class CardViewsTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        cardstest::CardsTest::SetUp();
        // Writes a minimal blueprint for each effect. Its name field equals the effect's name,
        // which is what HasChild later searches for below a tile.
        for (const char* e : {"Effect_Card_Perfect01", "Effect_Card_Perfect02", "Effect_Card_Perfect03"})
            WriteContent(std::string("Blueprints/Effects/") + e + ".json", std::string(R"({"name":")") + e + "\"}");
        // The holder needs a RectTransform: AddTile copies the tile's size from it, and
        // FitToParent scales a face by the width of the face's parent.
        parent = Engine::GameObject::Create("holder");
        parent->AddComponent<Engine::RectTransform>()->SetSizeDelta({300, 420});
    }
    // Passes 0 as the sorting index and so picks the overload that needs no panel. Each call adds
    // another tile under the same holder, so a test can compare several side by side, and the
    // records must be set before the call because Init reads them at once.
    Cards2dView* Tile(const ArticleAttr* card, std::optional<Cards2dView::Config> config = std::nullopt) {
        Cards2dView* tile = Cards2dView::AddTile(parent->transform());
        EXPECT_NE(tile, nullptr);
        if (tile) tile->Init(card, 0, config);
        return tile;
    }
    static bool HasChild(Engine::Component* c, const char* name) { return Engine::FindChild(c->gameObject(), name) != nullptr; }
    // A null part counts as hidden, so EXPECT_FALSE(Shown(...)) also passes when the template
    // lacks the part.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
    Engine::GameObject* parent = nullptr;
};

TEST_F(CardViewsTest, PerfectEffectNeedsStateThreeAndTheStarOfTheRarity) {
    struct Case { int id, state, s1, s2, s3; bool effect; const char* name; };
    // The expected names show the rarities: 3101 has rarity 2, 3103 rarity 3 and 3104 rarity 1.
    // The first two cases differ only in state (3 against 2). The third is completed and has stars
    // 1 and 2, but a rarity 3 card needs star 3, so it earns nothing.
    for (const Case& c : {Case{3101, 3, 0, 2, 0, true, "Effect_Card_Perfect02"}, Case{3101, 2, 0, 2, 0, false, ""},
                          Case{3103, 3, 1, 1, 0, false, ""}, Case{3103, 3, 0, 0, 1, true, "Effect_Card_Perfect03"},
                          Case{3104, 3, 1, 0, 0, true, "Effect_Card_Perfect01"}}) {
        // The trace packs id and state into one number: 3101 with state 3 reads 31013. Both 3103
        // cases read 31033, so only their stars tell them apart.
        SCOPED_TRACE(c.id * 10 + c.state);
        CardState card{c.id, 1, 0, c.state};
        card.star_1 = c.s1;
        card.star_2 = c.s2;
        card.star_3 = c.s3;
        SetCards({card});
        // The options leave the badge off and the effect on.
        Cards2dView* tile = Tile(Row(c.id), Cards2dView::Config{false, true});
        // The rule is checked by itself first, then through the child that the tile built from it.
        EXPECT_EQ(Cards2dView::PerfectEffect(*Row(c.id)).has_value(), c.effect);
        if (c.effect) {
            EXPECT_TRUE(HasChild(tile, c.name));
        } else {
            // A wrong rarity digit would also be a failure, so all three names must be absent.
            for (const char* any : {"Effect_Card_Perfect01", "Effect_Card_Perfect02", "Effect_Card_Perfect03"}) {
                EXPECT_FALSE(HasChild(tile, any));
            }
        }
    }
}

TEST_F(CardViewsTest, ATileWithoutOptionsShowsNeitherBadgeNorEffect) {
    // The last value is the state: 3 together with star 2 on a rarity 2 card meets the whole
    // condition of PerfectEffect.
    CardState card{3101, 1, 0, 3};
    card.star_2 = 1;  // a star reward waits, the perfect effect is earned
    SetCards({card});
    // No config means Config{} with both flags false, so the tile stays plain although the card
    // qualifies for both. The second tile differs only in its options.
    Cards2dView* plain = Tile(Row(3101));
    EXPECT_FALSE(Shown(plain->redPoint));
    EXPECT_FALSE(HasChild(plain, "Effect_Card_Perfect02"));
    Cards2dView* full = Tile(Row(3101), Cards2dView::Config{true, true});
    EXPECT_TRUE(Shown(full->redPoint));
    EXPECT_TRUE(HasChild(full, "Effect_Card_Perfect02"));
}

TEST_F(CardViewsTest, FacesShowLevelOrStarPlateByTheLevelAndOnlyPeopleCardsHaveThem) {
    // no record: level "1", the level plate, the star places of rarity 2, no star reached
    Cards2dView* missing = Tile(Row(3101));
    EXPECT_TRUE(Shown(missing->people));
    EXPECT_FALSE(Shown(missing->now));
    EXPECT_EQ(missing->people->level_num->text(), "1");
    EXPECT_TRUE(Shown(missing->people->level));
    EXPECT_FALSE(Shown(missing->people->stars));
    // Rarity 2 opens the star places 1 and 2 and keeps the third hidden.
    EXPECT_TRUE(Shown(missing->people->star_2_bg));
    EXPECT_FALSE(Shown(missing->people->star_3_bg));
    EXPECT_FALSE(Shown(missing->people->star_1));
    // at the top level the star plate instead; above it neither
    SetCards({CardState{3101, 5}, CardState{3102, 6}});
    // Level 5 is the top level of 3101: "below the top" fails and "equal to the top" holds, so the
    // plates swap. Card 3102 at level 6 fails both tests and shows no plate.
    Cards2dView* top = Tile(Row(3101));
    EXPECT_FALSE(Shown(top->people->level));
    EXPECT_TRUE(Shown(top->people->stars));
    Cards2dView* above = Tile(Row(3102));
    EXPECT_FALSE(Shown(above->people->level));
    EXPECT_FALSE(Shown(above->people->stars));
    // a modern card: picture and name only; no card: the locked face alone
    Cards2dView* modern = Tile(Row(1101));
    EXPECT_TRUE(Shown(modern->now));
    EXPECT_EQ(modern->now->name->text(), "现代二");
    Cards2dView* locked = Tile(nullptr);
    EXPECT_TRUE(Shown(locked->unlock));
    // With no card each face must be hidden; one left visible would be drawn together with the
    // locked face.
    EXPECT_FALSE(Shown(locked->now) || Shown(locked->ancient) || Shown(locked->people));
}

TEST_F(CardViewsTest, TimeGroupTitleSpansAllItsYearsAndTheFilterDecidesMissingCards) {
    auto* go = Engine::GameObject::Create("group");
    go->AddComponent<Engine::RectTransform>();
    auto* group = go->AddComponent<CardGroupView>();
    // Only 3101 is held, so 3102 is the missing card in both groups below.
    SetCards({CardState{3101}});
    const std::vector<const ArticleAttr*> cards{Row(3101), Row(3102)};
    // Filter 0 counts the missing card too and gives it a locked tile, hence 2.
    EXPECT_EQ(group->Init(cards, nullptr, 0), 2);
    // The title starts at the earliest year and ends at the latest: 3102 alone gives 1200 at both
    // ends below, so the year -300 comes from 3101.
    EXPECT_EQ(group->title->text(), "公元前300年-公元1200年");
    ASSERT_NE(group->GetCardById(3101), nullptr);
    EXPECT_EQ(group->GetCardById(3102), nullptr);  // the locked tile carries no card
    // The locked tile can still be found, because its object is named after the card's id.
    EXPECT_NE(Engine::FindChild(group->card_content, "3102"), nullptr);

    auto* other = Engine::GameObject::Create("group2");
    other->AddComponent<Engine::RectTransform>();
    auto* filtered = other->AddComponent<CardGroupView>();
    // Filter 1 drops the missing card and returns 0, yet the title is still built from the cards
    // passed in.
    EXPECT_EQ(filtered->Init({Row(3102)}, nullptr, 1), 0);
    EXPECT_EQ(filtered->title->text(), "公元1200年-公元1200年");
}

TEST_F(CardViewsTest, ChapterRowTitlesItsChapterAndHidesTheUnreadDescription) {
    // State 0 is an unread story. The same state goes into the fixture's cards and into the record
    // handed to Init, since the row reads the record directly while its tile and badge go through
    // the article service.
    SetCards({CardState{1101, 1, 0, 0}});
    auto* go = Engine::GameObject::Create("row");
    go->AddComponent<Engine::RectTransform>();
    auto* row = go->AddComponent<CardView>();
    // A null panel is allowed here: the tile then sorts with index 0.
    row->Init(cardstest::MakeRecord(CardState{1101, 1, 0, 0}), nullptr);
    EXPECT_EQ(row->title->text(), "第二章");
    EXPECT_FALSE(Shown(row->desc));
    EXPECT_TRUE(Shown(row->unknow));
    ASSERT_NE(row->tile, nullptr);
    // Pointer equality shows that the tile keeps the table's row itself and not a copy.
    EXPECT_EQ(row->tile->articleAttr, Row(1101));
}

TEST_F(CardViewsTest, ThreeDCardTakesItsPictureBySlotAndItsStarsByRecord) {
    auto* go = UIChildren::AddChild(parent->transform(), Cards3dView::kTemplate);
    ASSERT_NE(go, nullptr);
    auto* view = go->gameObject()->GetComponent<Cards3dView>();
    ASSERT_NE(view, nullptr);

    // drawn, not owned: empty back, level "1" on its plate, every star shown takes the missing material
    view->Init(*Row(3101), nullptr);
    Cards3dItemView* face = view->GetCurrentCard();
    // Rarity 2 selects the face people_2.
    ASSERT_EQ(face, view->people_2);
    EXPECT_EQ(face->card_name->text(), "初遇");
    EXPECT_EQ(face->back_text->text(), "");
    EXPECT_EQ(face->level_num->text(), "1");
    EXPECT_TRUE(Shown(face->level));
    // Only the star places of the card's rarity are shown, so stars 1 and 2 carry the missing
    // material and star 3 is hidden.
    EXPECT_EQ(face->star_1->sharedMaterial()->name(), "star_deactive");
    EXPECT_EQ(face->star_2->sharedMaterial()->name(), "star_deactive");
    EXPECT_FALSE(Shown(face->star_3));
    EXPECT_TRUE(face->card_mesh->sharedMaterial()->HasProperty("_MainTex"));

    // owned with the first star: star 1 reached; the replay takes it away and back after 0.7 s
    CardState card{3101, 5};
    card.star_1 = 1;
    // The second Init refills the same view, so the face pointer taken above stays usable and its
    // star must change material in place.
    view->Init(*Row(3101), cardstest::MakeRecord(card));
    EXPECT_EQ(face->star_1->sharedMaterial()->name(), "star_active");
    EXPECT_TRUE(Shown(face->stars));
    view->ReplayTopStar();
    EXPECT_EQ(face->star_1->sharedMaterial()->name(), "star_deactive");
    // 0.75 s is just past the 0.7 s delay, so the star has to be back.
    world.Step(0.75);
    EXPECT_EQ(face->star_1->sharedMaterial()->name(), "star_active");

    // a modern card: its picture on "_Back"; a people card of rarity 7 shows no face
    view->Init(*Row(1101), nullptr);
    EXPECT_EQ(view->GetCurrentCard(), view->now);
    EXPECT_TRUE(view->now->card_mesh->sharedMaterial()->HasProperty("_Back"));
    // The row is copied before its rarity is changed, because Row returns the shared table entry
    // and other tests read it.
    ArticleAttr odd = *Row(3101);
    odd.rare = 7;
    view->Init(odd, nullptr);
    // There are faces for rarities 1 to 3 only, so 7 matches none and all of them must be hidden.
    EXPECT_FALSE(Shown(view->people_1) || Shown(view->people_2) || Shown(view->people_3));
}

}  // namespace
}  // namespace Norvane
