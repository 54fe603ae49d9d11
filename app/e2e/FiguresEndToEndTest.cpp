// The figures in the running program: the main screen builds the figure of the character it
// stands on first and the others one per frame, and its arrow shows the next character's values;
// after a guest login against the in-process server and the main scene, the four romanceable
// characters are built from their table rows' skeleton codes with the bundled content, dressed,
// placed on the dialogue stage and animated; a figure that leaves releases its textures, and
// leaving the scene takes every figure with it.
#include "app/testing/EndToEnd.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/Skeleton.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/SPDRoleContentView.h"
#include "localserver/LocalServerState.h"
#include "mainscreen/MainPanel.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/CharacterModel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Norvane::App {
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

// Writes down, late in every frame, which of the main screen's carousel figures exist, whenever
// that changes: (frame, skeleton codes in carousel order).
class CarouselWatch : public Engine::Component {
public:
    std::vector<std::pair<std::int64_t, std::vector<std::string>>> changes;

    void LateUpdate() override {
        auto* main = Norvane::UIMgr::GetPanel<Norvane::MainPanel>();
        if (!main) return;
        std::vector<std::string> built;
        for (const auto& info : main->characterInfos())
            if (info.skeleton) built.push_back(info.character->skeleton);
        if (changes.empty() ? built.empty() : built == changes.back().second) return;
        changes.emplace_back(Engine::Time::frameCount(), std::move(built));
    }
};

TEST_F(FiguresEndToEndTest, TheMainScreenBuildsTheShownFigureFirstAndTheOthersOnePerFrame) {
    EndToEnd e2e;
    // Character 2 has more points on the server than character 1, so the strip shows whose they are.
    e2e.server().WithState([](Norvane::LocalServerState& s) {
        for (const auto& c : *s.player->characters())
            if (c->id() == 2) c->set_rp(150);
    });
    Engine::GameObject* watcher = Engine::GameObject::Create("carousel watch");
    Engine::DontDestroyOnLoad(watcher);
    auto* watch = watcher->AddComponent<CarouselWatch>();
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    e2e.Step(0.5);

    // The main character's figure alone, then one more each frame in carousel order.
    ASSERT_EQ(watch->changes.size(), 4u);
    const std::vector<std::vector<std::string>> expected{
        {"01T"}, {"01T", "02Q"}, {"01T", "02Q", "03M"}, {"01T", "02Q", "03M", "04S"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(watch->changes[i].second, expected[i]) << i;
        if (i > 0) {
            EXPECT_EQ(watch->changes[i].first, watch->changes[i - 1].first + 1) << i;
        }
    }

    // The arrow to the next character: after the switch the strip shows character 2's points.
    std::string out = e2e.Run("show");
    EXPECT_NE(out.find("text   UIRoot/Canvas/Level1/MainPanel/resonance_num \"100\""), std::string::npos) << out;
    out = e2e.Run("click slide_right\nstep 0.5");
    auto* main = Norvane::UIMgr::GetPanel<Norvane::MainPanel>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->ShownCharacterId(), 2);
    const std::string afterStep = out.substr(out.rfind("> step 0.5"));
    EXPECT_NE(afterStep.find("text   UIRoot/Canvas/Level1/MainPanel/resonance_num \"150\""), std::string::npos) << out;
    // Shown only on its own position: the figure of character 2 now, the first one hidden.
    EXPECT_TRUE(main->characterInfos()[1].skeleton->gameObject()->activeSelf());
    EXPECT_FALSE(main->characterInfos()[0].skeleton->gameObject()->activeSelf());
    Engine::Destroy(watcher);
}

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
}  // namespace Norvane::App
