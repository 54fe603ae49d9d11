// Dressing figures: skins by type, the combined skin, and which atlas textures stay loaded.
#include "engine/GameObject.h"
#include "engine/media/Skeleton.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/FigureTestContent.h"
#include "figures/FiguresFeature.h"
#include "figures/SkeletonAnimationHandle.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace Norvane {
namespace {

using figtest::kPiece;
using figtest::kSuitA;
using figtest::kSuitB;
using figtest::TextureOf;
using Skins = std::vector<std::string>;

class SkinTexturesTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        FiguresFeature::Install();
        figtest::WriteCharacter(world);
    }
    CharacterSkeleton* NewFigure(const std::string& code = "01T") {
        CharacterSkeleton* f = CharacterSkeletonManager::Instance().Create(code);
        EXPECT_NE(f, nullptr);
        return f;
    }
    static std::size_t Count(const testkit::TestWorld& w, std::string_view text) {
        std::size_t n = 0;
        for (const auto& e : w.Logs())
            if (e.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(SkinTexturesTest, SkinsByTypeSkipNamesWithoutATypeDigit) {
    CharacterSkeleton* f = NewFigure();
    ASSERT_TRUE(f);
    world.ClearLogs();
    EXPECT_EQ(f->GetSuitSkins(), (Skins{kSuitA, kSuitB}));
    EXPECT_EQ(f->GetCollocationSkins(), (Skins{kPiece, "skin_chr01T_2hat_1"}));
    EXPECT_EQ(f->GetSkinsByType(2), (Skins{"skin_chr01T_2hat_1"}));
    EXPECT_TRUE(f->GetSkinsByType(7).empty());
    // "short_skin" has 10 characters: no type digit to read; one line per look-up.
    EXPECT_EQ(Count(world, "\"short_skin\""), 4u);
}

TEST_F(SkinTexturesTest, TwoFiguresInDifferentSuitsShowTheirTexturesUntilOneLeaves) {
    CharacterSkeleton* a = NewFigure();
    CharacterSkeleton* b = NewFigure();
    ASSERT_TRUE(a && b);
    // A material of no skin keeps whatever texture it has.
    auto own = std::make_shared<Engine::Texture2D>(4, 4);
    own->SetName("own");
    figtest::MaterialOf(*a, "root_shared")->SetMainTexture(own);

    a->Init({kSuitA});
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_0suitA_mat"), "suitA");
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_0suitB_mat"), "place_holder");
    b->Init({kSuitB, kPiece});
    // One set of materials for the character: both suits and the piece are worn now.
    EXPECT_EQ(figtest::MaterialOf(*a, "skin_chr01T_0suitA_mat"), figtest::MaterialOf(*b, "skin_chr01T_0suitA_mat"));
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_0suitA_mat"), "suitA");
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_0suitB_mat"), "suitB");
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_1hair1_mat"), "hair1");
    EXPECT_EQ(CharacterSkeletonManager::Instance().GetSkins("01T"), (Skins{kSuitA, kSuitB, kPiece}));

    // The second figure leaves: only what it alone wore goes back to the placeholder.
    Engine::Destroy(b->gameObject());
    world.StepFrames(1);
    EXPECT_EQ(CharacterSkeletonManager::Instance().CountOf("01T"), 1u);
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_0suitA_mat"), "suitA");
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_0suitB_mat"), "place_holder");
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_1hair1_mat"), "place_holder");

    // Changing the suit of the one left: the old suit's texture goes, the new one's comes.
    a->SetSkin({kSuitB});
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_0suitA_mat"), "place_holder");
    EXPECT_EQ(TextureOf(*a, "skin_chr01T_0suitB_mat"), "suitB");
    EXPECT_EQ(TextureOf(*a, "root_shared"), "own");
    // A material too short to name its skin is not managed: it keeps its own texture.
    EXPECT_EQ(TextureOf(*a, "tiny_mat"), "");
    EXPECT_TRUE(world.LogContains("the material \"tiny_mat\" names no skin"));
}

TEST_F(SkinTexturesTest, InitDressesTheFirstSuitAndCombinesSkinsLaterOnesWinning) {
    CharacterSkeleton* f = NewFigure();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->curSkins.has_value());
    f->Init({});
    ASSERT_TRUE(f->curSkins.has_value());
    EXPECT_EQ(*f->curSkins, (Skins{kSuitA}));

    f->SetSkin({kSuitB, "no_such_skin", kPiece});
    const Engine::Skeleton& sk = *f->skeleton->skeleton();
    ASSERT_TRUE(sk.skin());
    EXPECT_EQ(sk.skin()->name(), "custom");
    EXPECT_EQ(sk.skin()->size(), 2u);  // coat from the suit, hair from the piece; the unknown name adds nothing
    EXPECT_EQ(sk.slots()[2].attachment, "hair");
    EXPECT_EQ(*f->curSkins, (Skins{kSuitB, "no_such_skin", kPiece}));
}

TEST_F(SkinTexturesTest, ASkeletonWithOnlyTheDefaultSkinStaysUndressed) {
    figtest::Write(world, "Skeleton/Test/plain.json",
                   R"({"slots": [{"name": "body", "attachment": "body"}],
                       "skins": [{"name": "default", "attachments": {"body": ["body"]}}]})");
    figtest::Write(world, "Prefabs/Skeleton/08D.prefab.json",
                   figtest::FigureTemplate("Skeleton/Test/plain", "Skeleton/Test/01T_animator"));
    CharacterSkeleton* plain = NewFigure("08D");
    ASSERT_TRUE(plain);
    plain->Init({});
    EXPECT_FALSE(plain->curSkins.has_value());
    EXPECT_TRUE(plain->handle->Inited);
    EXPECT_TRUE(CharacterSkeletonManager::Instance().GetSkins("08D").empty());
}

TEST_F(SkinTexturesTest, CreateAnswersNoneForACodeWithoutTemplateOrFigure) {
    EXPECT_EQ(CharacterSkeletonManager::Instance().Create("99X"), nullptr);
    EXPECT_TRUE(world.LogContains("Character skeleton 99X: no template Prefabs/Skeleton/99X"));
    figtest::Write(world, "Prefabs/Skeleton/98Y.prefab.json", R"({"name": "bare"})");
    EXPECT_EQ(CharacterSkeletonManager::Instance().Create("98Y"), nullptr);
    EXPECT_TRUE(world.LogContains("has no CharacterSkeleton"));
    world.StepFrames(1);
    EXPECT_EQ(world.Find("bare(Clone)"), nullptr);  // the half-made object does not stay
    // Each call builds a new instance.
    CharacterSkeleton* a = NewFigure();
    CharacterSkeleton* b = NewFigure();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name, "01T");
    EXPECT_EQ(CharacterSkeletonManager::Instance().CountOf("01T"), 2u);
}

}  // namespace
}  // namespace Norvane
