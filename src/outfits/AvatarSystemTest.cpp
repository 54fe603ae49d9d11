// The dresser: the figure it makes and dresses, the skins of outfit ids, the show 0.2 s after
// Init, and the tint of a dresser that initialises itself.
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/media/Animator.h"
#include "engine/media/SkeletonAnimation.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "outfits/AvatarSystem.h"
#include "outfits/OutfitsTestSupport.h"
#include "testkit/WorldTest.h"
#include "ui/atlas/ColorHelp.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using outfittest::Res;
using outfittest::Row;
using Skins = std::vector<std::string>;

// The skins of resources 1, 12, 3 and 4 in the FashionResTable that SetUp writes.
constexpr const char* kSuitA = "skin_chr01T_0suitA";
constexpr const char* kSuitB = "skin_chr01T_0suitB";
constexpr const char* kHair = "skin_chr01T_1hair1";
constexpr const char* kHat = "skin_chr01T_2hat_1";

// Gives each test a small catalogue for character 1. Suit 10001 skips its -1 and leads to resource
// 12; suit 10002 leads to resource 1 and names 11001 as its own hair; 11001 is a part with
// resources 3 and 4; 12001 holds only a piece that is no number and an id without a row.
class AvatarSystemTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        FiguresFeature::Install();
        OutfitsFeature::Install();
        outfittest::Player::Start();
        outfittest::WriteCharacters(world);
        outfittest::WriteTable(world, "FashionTable",
                               Row(10001, 1, 0, "-1;12") + "," + Row(10002, 1, 0, "1;11001&-1") + "," +
                                   Row(11001, 1, 1, "3;-1;4") + "," + Row(12001, 1, 2, "x;99"));
        outfittest::WriteTable(world, "FashionResTable",
                               Res(1, kSuitA) + "," + Res(12, kSuitB) + "," + Res(3, kHair) + "," + Res(4, kHat));
        outfittest::WriteTable(world, "ConstDataTable", R"({"id":7101,"type":3,"valueString":"skin_lover"})");
    }
    // AutoInit stays off, so Start does nothing and the test decides when Init runs.
    AvatarSystem* NewDresser(const char* name = "dresser") {
        auto* avatar = Engine::GameObject::Create(name)->AddComponent<AvatarSystem>();
        avatar->ChrId = 1;
        return avatar;
    }
    // Sets the server clock to that hour of the server's day.
    static void AtHour(int hour) {
        // Adding a day before the remainder keeps the result from going negative. If the zone
        // offset were 28800, hour 2 would give 7200 - 28800 + 86400 = 64800, which is 18:00 UTC.
        const std::int64_t utc = (hour * 3600 - TimeManager::ServerTimeZoneBaseTime() + 86400) % 86400;
        TimeManager::SetServerTime(utc, Engine::Time::realtimeSinceStartup());
    }
    outfittest::Player player;
};

TEST_F(AvatarSystemTest, OutfitIdsPutOnExactlyTheirSkins) {
    // Case 3 shows the difference from the worn outfit: given as ids, suit 10002 adds only kSuitA,
    // and the hair and hat come from 11001 being listed too.
    struct Case {
        const char* what;
        std::vector<int> ids;
        int cpState;
        Skins skins;
    } cases[] = {
        {"a suit puts on its first resource that is not -1", {10001}, 0, {kSuitB}},
        {"a piece puts on its resources in order, -1 skipped", {11001}, 0, {kHair, kHat}},
        {"outfits in the order given, no own hair added", {10002, 11001}, 0, {kSuitA, kHair, kHat}},
        {"ids and resources without a row add nothing", {999, 12001, 10001}, 0, {kSuitB}},
        {"a lover gets the lover skin last", {10001, 11001}, 1, {kSuitB, kHair, kHat, "skin_lover"}},
        {"no outfits: an empty skin", {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.Character(1, "", 0, c.cpState);
        AvatarSystem* avatar = NewDresser();
        avatar->Init(1, c.ids, false);
        CharacterSkeleton* figure = avatar->characterSkeleton();
        ASSERT_NE(figure, nullptr);
        ASSERT_TRUE(figure->curSkins);
        EXPECT_EQ(*figure->curSkins, c.skins);
        Engine::Destroy(avatar->gameObject());
        // This Init sets no parent, so the figure is not a child of the dresser and has to be
        // destroyed on its own.
        Engine::Destroy(figure->gameObject());
        world.StepFrames(1);
    }
}

TEST_F(AvatarSystemTest, InitDressesInTheWornOutfitAndShowsItAfterAFifthOfASecond) {
    player.Character(1, "10002");
    Engine::GameObject* stage = Engine::GameObject::Create("stage");
    AvatarSystem* avatar = NewDresser();
    // Starts hidden, so that the activation by the show can be observed.
    avatar->gameObject()->SetActive(false);
    avatar->Init(1, false, stage->transform());
    CharacterSkeleton* figure = avatar->characterSkeleton();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->transform()->parent(), stage->transform());
    EXPECT_EQ(*figure->curSkins, (Skins{kSuitA, kHair, kHat}));  // the suit with its own hair
    EXPECT_EQ(figure->name, "01T");

    // The two steps lie on either side of the 0.2 s delay: 0.15 s is too early, 0.25 s in total is
    // past it.
    world.Step(0.15);
    EXPECT_FALSE(avatar->gameObject()->activeSelf());
    EXPECT_FALSE(figure->animator->IsTriggerSet(AvatarSystem::kIdleTrigger));
    world.Step(0.1);
    EXPECT_TRUE(avatar->gameObject()->activeSelf());
    EXPECT_TRUE(figure->animator->IsTriggerSet(AvatarSystem::kIdleTrigger));
    EXPECT_FALSE(avatar->ShowPending());

    // Without a worn outfit the figure is neither made nor dressed by Init.
    player.Character(1, "");
    AvatarSystem* bare = NewDresser("bare");
    bare->Init(1, false, stage->transform());
    // The one figure counted belongs to the first dresser. The check comes before any further
    // step, because the show of the bare dresser would ask for a figure and so make one.
    EXPECT_EQ(CharacterSkeletonManager::Instance().CountOf("01T"), 1u);
}

TEST_F(AvatarSystemTest, DestroyingTheDresserCancelsItsShow) {
    player.Character(1, "10001");
    // The figure hangs under the stage, not under the dresser, so it outlives the dresser and its
    // trigger can still be read.
    Engine::GameObject* stage = Engine::GameObject::Create("stage");
    AvatarSystem* avatar = NewDresser();
    avatar->Init(1, false, stage->transform());
    CharacterSkeleton* figure = avatar->characterSkeleton();
    ASSERT_NE(figure, nullptr);
    world.Step(0.1);
    EXPECT_TRUE(avatar->ShowPending());
    Engine::Destroy(avatar->gameObject());
    // Brings the total to 0.6 s, well past the moment the show was due.
    world.Step(0.5);
    EXPECT_FALSE(figure->animator->IsTriggerSet(AvatarSystem::kIdleTrigger));
}

TEST_F(AvatarSystemTest, AFigureThatIsGoneIsMadeAgain) {
    player.Character(1, "10002");
    AvatarSystem* avatar = NewDresser();
    avatar->Init(1, false, nullptr);
    // Held as a Ref, which turns null when the figure is destroyed; a raw pointer could not be
    // tested for that.
    Engine::Ref<CharacterSkeleton> first = avatar->characterSkeleton();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), avatar->transform());
    avatar->UnInit();
    world.StepFrames(1);
    EXPECT_FALSE(first);
    avatar->Init(1, false, nullptr);
    CharacterSkeleton* second = avatar->characterSkeleton();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*second->curSkins, (Skins{kSuitA, kHair, kHat}));

    // Destroyed behind the dresser's back, without UnInit, so only the emptied reference tells
    // characterSkeleton() to make a new one.
    Engine::Destroy(second->gameObject());
    world.StepFrames(1);
    EXPECT_NE(avatar->characterSkeleton(), nullptr);  // the property makes it again
}

// The hours cover three ways through TintOf for character 1: 22 is night and has a colour, 18 is
// dusk with an empty entry, and 10 is day, which the table does not hold.
TEST_F(AvatarSystemTest, ASelfStartingDresserIsTintedByTheTimeOfDay) {
    player.Character(1, "10001");
    struct Case {
        int hour;
        const char* tint;  // nullptr: untinted
    } cases[] = {{22, "#BEE4EC"}, {18, nullptr}, {10, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        AtHour(c.hour);
        ASSERT_EQ(TimeManager::CurrentDateTime().Hour(), c.hour);
        Engine::GameObject* go = Engine::GameObject::Create("auto");
        // Inactive while the fields are set, so that Start, which reads AutoInit and ChrId, runs
        // only after both have their values.
        go->SetActive(false);
        auto* avatar = go->AddComponent<AvatarSystem>();
        avatar->ChrId = 1;
        avatar->AutoInit = true;
        go->SetActive(true);
        world.StepFrames(1);
        EXPECT_FALSE(go->activeSelf());  // hidden until the show
        CharacterSkeleton* figure = avatar->characterSkeleton();
        ASSERT_NE(figure, nullptr);
        // An untinted figure keeps plain white, so the same comparison serves both kinds of case.
        const Engine::Color expected = c.tint ? ColorHelp::HtmlStringToColor(c.tint) : Engine::Color{1, 1, 1, 1};
        const Engine::Color got = figure->skeleton->color();
        EXPECT_NEAR(got.r, expected.r, 1e-4);
        EXPECT_NEAR(got.g, expected.g, 1e-4);
        EXPECT_NEAR(got.b, expected.b, 1e-4);
        world.Step(0.25);
        EXPECT_TRUE(go->activeSelf());
        Engine::Destroy(go);
        world.StepFrames(1);
    }
    // Asks the table directly for what the loop leaves out: dusk gives a tint to character 2 but
    // not to 1, and character 5 is out of range.
    EXPECT_FALSE(AvatarSystem::TintOf(2, 1));
    EXPECT_TRUE(AvatarSystem::TintOf(2, 2));
    EXPECT_FALSE(AvatarSystem::TintOf(3, 5));
}

}  // namespace
}  // namespace Norvane
