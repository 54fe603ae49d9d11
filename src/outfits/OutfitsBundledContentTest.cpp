// The outfit content shipped for the main program: the catalogue, its resources, pictures, texts
// and sounds resolve, and the skins it names exist on the characters' figures.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/media/Skeleton.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/SkeletonData.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionResModel.h"
#include "outfits/FashionType.h"
#include "outfits/OutfitsTestSupport.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "testkit/WorldTest.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/SoundModel.h"
#include "ui/atlas/AtlasTestSupport.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Runs against the shipped content directory instead of tables written by the test, so a failure
// here points at the data as often as at the code.
class OutfitsBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Set before the features and models are used, so that what they load comes from the
        // shipped content.
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
        FiguresFeature::Install();
        OutfitsFeature::Install();
        // The program's icon lookup: picture rows by id.
        uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
                                          const TexIcon* row = TexIconModel::Instance().GetTexIconById(id);
                                          // An id without a picture row answers nullopt and not an
                                          // empty name, which keeps "no such picture" distinct.
                                          return row ? std::optional<std::string>(row->picName) : std::nullopt;
                                      });
        AtlasManager::Instance()->Init();
    }
};

TEST_F(OutfitsBundledContentTest, EveryOutfitResolvesToSkinsOfItsCharactersFigure) {
    const FashionModel& catalogue = FashionModel::Instance();
    ASSERT_EQ(catalogue.Status(), LoadStatus::Loaded);
    ASSERT_EQ(FashionResModel::Instance().Status(), LoadStatus::Loaded);
    // With an empty catalogue the loop below would pass without checking anything.
    ASSERT_FALSE(catalogue.Rows().empty());
    std::map<int, const Engine::SkeletonData*> skeletons;
    for (const Fashion& f : catalogue.Rows()) {
        SCOPED_TRACE(f.id);
        const Character* chr = CharacterModel::Instance().GetCharacterById(f.chr);
        ASSERT_NE(chr, nullptr);
        // One figure per character is enough, since its outfits are all looked up in the same
        // skeleton data.
        if (!skeletons.count(f.chr)) {
            CharacterSkeleton* figure = CharacterSkeletonManager::Instance().Create(chr->skeleton);
            ASSERT_NE(figure, nullptr);
            figure->Init({});
            skeletons[f.chr] = &figure->skeleton->skeleton()->data();
        }
        // An outfit that names no skins passes this loop unnoticed; only suits are required,
        // below, to name at least one.
        for (const std::string& skin : catalogue.GetFashionsRes(f.id))
            EXPECT_NE(skeletons[f.chr]->FindSkin(skin), nullptr) << skin;
        if (f.type == static_cast<int>(FashionType::Suit)) {
            EXPECT_FALSE(catalogue.GetFashionsRes(f.id).empty());
            for (int hair : {catalogue.GetFashionDefaultRes(f.id), catalogue.GetFashionExtHairRes(f.id)}) {
                // -1 means the suit names no such hair. Any other value must be the id of a hair
                // row.
                if (hair == -1) continue;
                const Fashion* row = catalogue.GetFashionById(hair);
                ASSERT_NE(row, nullptr) << hair;
                EXPECT_EQ(row->type, static_cast<int>(FashionType::Hair));
            }
        }
        EXPECT_NE(AtlasManager::Instance()->GetIconById(f.icon), nullptr);
        EXPECT_TRUE(TexIconModel::Instance().GetTextureById(f.bigIcon, "Fashion"));
        // Frame icons are numbered by rarity from two bases: rarity 3 gives 93 for a suit and 13
        // for a single piece.
        EXPECT_NE(AtlasManager::Instance()->GetIconById(f.type == 0 ? f.rare + 90 : f.rare + 10), nullptr);
    }
    // The default parts of characters 1 and 2 are outfits of their slots.
    for (int chr : {1, 2}) {
        auto parts = CharacterModel::Instance().GetChrDefaultModelId(chr);
        ASSERT_TRUE(parts);
        for (int slot = 1; slot <= 4; ++slot) {
            // The default parts start at slot 1, so hair is at index 0 and earrings at index 3;
            // the suit slot has no entry here.
            const Fashion* row = catalogue.GetFashionById((*parts)[slot - 1]);
            ASSERT_NE(row, nullptr) << chr << " " << slot;
            EXPECT_EQ(row->type, slot);
        }
    }
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty log.
    EXPECT_TRUE(world.Logs().empty()) << world.Logs().front().text;
}

TEST_F(OutfitsBundledContentTest, TheScreenFindsItsTemplateTextsAndSounds) {
    EXPECT_TRUE(Engine::Resources::LoadTemplate("Blueprints/UI/FashionPanel"));
    // The id is streamed into the message because the loop would otherwise not show which one is
    // missing.
    for (int id : {6506, 6507, 6508, 6509, 6510, 6511, 6512, 6513, 6532}) EXPECT_NE(DocModel::Instance().GetDocById(id), nullptr) << id;
    for (int id : {2114, 2115, 2118}) EXPECT_NE(SoundModel::Instance().GetSoundById(id), nullptr) << id;
}

}  // namespace
}  // namespace Norvane
