// The figures in the running program: after a guest login against the in-process server and the
// main scene, the four romanceable characters are built from their table rows' skeleton codes
// with the bundled content, dressed, placed on the dialogue stage and animated; a figure that
// leaves releases its textures, and leaving the scene takes every figure with it.
#include "app/testing/EndToEnd.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/Skeleton.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/SPDRoleContentView.h"
#include "mainscreen/MainPanel.h"
#include "protocol/Protocol.h"
#include "tables/CharacterModel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

using Norvane::CharacterSkeleton;
using Norvane::CharacterSkeletonManager;

class FiguresEndToEndTest : public ::testing::Test {
protected:
    static std::string TextureOf(const CharacterSkeleton& f, const std::string& material) {
        for (const auto& atlas : f.skeleton->skeleton()->data().atlases())
            for (const auto& m : atlas.materials)
                if (m->name() == material) return m->mainTexture() ? m->mainTexture()->name() : "";
        return "<no material>";
    }
};

TEST_F(FiguresEndToEndTest, TheFourCharactersStandDressedOnTheStageOfTheMainScene) {
    EndToEnd e2e;  // the guest login and the main scene, as the program plays them
    testkit::TestWorld& world = e2e.world();
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    ASSERT_TRUE(scene);
    ASSERT_NE(scene->name().find("Main"), std::string::npos);
    // The main screen's carousel dresses figures of the same characters; with the screen closed
    // the figures of this stage are the only ones, so their textures are theirs alone.
    Norvane::UIMgr::ClosePanel<Norvane::MainPanel>();
    world.StepFrames(2);
    for (const char* code : {"01T", "02Q", "03M", "04S"}) ASSERT_TRUE(CharacterSkeletonManager::Instance().GetSkins(code).empty()) << code;

    Engine::GameObject* stageObject = Engine::Instantiate(std::string(Norvane::SPDRoleContentView::kTemplatePath));
    ASSERT_TRUE(stageObject);
    auto* stage = stageObject->GetComponent<Norvane::SPDRoleContentView>();
    ASSERT_TRUE(stage);

    std::vector<CharacterSkeleton*> figures;
    for (const Norvane::Character* row : Norvane::CharacterModel::Instance().GetMainDisplayCharacters()) {
        if (row->id > 4) continue;
        CharacterSkeleton* f = CharacterSkeletonManager::Instance().Create(row->skeleton);
        ASSERT_TRUE(f) << row->skeleton;
        f->Init({});
        f->SetLayer("Skeleton");
        Engine::Transform* anchor = stage->GetReference(Norvane::SPDialogPosition::MIDDLE, static_cast<Norvane::CharEnum>(row->id));
        ASSERT_TRUE(anchor);
        f->SetParent(anchor);
        f->SetSortingOrder(10 + row->id);
        figures.push_back(f);
    }
    ASSERT_EQ(figures.size(), 4u);
    world.Step(0.2);
    for (CharacterSkeleton* f : figures) {
        SCOPED_TRACE(f->name);
        ASSERT_TRUE(f->curSkins);
        const std::string suit = f->curSkins->front();
        EXPECT_EQ(TextureOf(*f, suit + "_Material"), suit);
        EXPECT_EQ(TextureOf(*f, "root_" + f->name + "_Material"), "");
        EXPECT_EQ(f->GetCurAnimations(), (std::vector<std::string>{"main_idle"}));
        EXPECT_EQ(f->gameObject()->layer(), 8);
    }

    // The second character speaks, then changes into its other suit.
    CharacterSkeleton* quen = figures[1];
    quen->SetSpeak(true);
    world.Step(0.5);
    EXPECT_EQ(quen->GetCurAnimations(), (std::vector<std::string>{"main_idle_speak"}));
    const std::string first = quen->curSkins->front(), second = quen->GetSuitSkins().back();
    quen->SetSkin({second});
    EXPECT_EQ(TextureOf(*quen, first + "_Material"), "place_holder");
    EXPECT_EQ(TextureOf(*quen, second + "_Material"), second);

    // The first character leaves: its textures go, the others keep theirs.
    CharacterSkeleton* tavin = figures[0];
    const std::string tavinSuit = tavin->curSkins->front();
    Engine::Ref<Engine::SkeletonComponent> tavinSkeleton = tavin->skeleton;
    auto tavinData = tavinSkeleton->skeleton()->sharedData();
    Engine::Destroy(tavin->gameObject());
    world.StepFrames(1);
    for (const auto& m : tavinData->atlases()[0].materials) {
        if (!m->name().starts_with("root")) {
            EXPECT_EQ(m->mainTexture()->name(), "place_holder") << m->name();
        }
    }
    EXPECT_EQ(TextureOf(*figures[2], figures[2]->curSkins->front() + "_Material"), figures[2]->curSkins->front());

    // Leaving the scene takes every figure of its stage with it; the registry keeps none alive
    // (the main screen the scene opens again dresses figures of its own).
    std::vector<Engine::Ref<CharacterSkeleton>> left(figures.begin() + 1, figures.end());
    Engine::SceneManager::LoadScene("Scenes/Main");
    world.StepFrames(2);
    for (const auto& f : left) EXPECT_FALSE(f.Get());
    Norvane::UIMgr::ClosePanel<Norvane::MainPanel>();
    world.StepFrames(2);
    for (const char* code : {"02Q", "03M", "04S"}) EXPECT_TRUE(CharacterSkeletonManager::Instance().GetSkins(code).empty()) << code;
    EXPECT_EQ(e2e.server().CountOf(Protocol::PClientLoaded::Tag), 1u);
}

}  // namespace
}  // namespace norvane
