// The main screen's character carousel: who stands on it, the figures, the steps and jumps, the
// character strip, the lover button and the guide's questions.
#include "mainscreen/MainPanel.h"

#include "core/services/CommonProxy.h"
#include "core/services/MainRedPointData.h"
#include "engine/GameObject.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "figures/CharacterSkeleton.h"
#include "mainscreen/MainRoleContentView.h"
#include "mainscreen/MainscreenTestSupport.h"
#include "protocol/SprotoType/EncounterData.h"
#include "tables/CharacterModel.h"
#include "tables/GuideActionModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelParts.h"

#include <gtest/gtest.h>

#include <deque>

namespace Norvane {
namespace {

using maintest::Chr;

// A guide step as the guide runner hands it to the screens (the row stays for the test).
const GuideAction* StepOf(int id, std::string uidata = {}, std::string data = {}) {
    // Static, so the returned pointer outlives the call; a deque, because adding at its end leaves
    // references to earlier rows valid, where a vector could move them.
    static std::deque<GuideAction> rows;
    GuideAction& row = rows.emplace_back();
    row.id = id;
    row.actionUIData = std::move(uidata);
    row.actionData = std::move(data);
    return &row;
}

std::vector<int> Ids(const MainPanel& main) {
    std::vector<int> ids;
    for (const auto& info : main.characterInfos()) ids.push_back(info.character->id);
    return ids;
}

class MainCarouselTest : public maintest::MainScreenTest {
protected:
    void Encounter(int chr, int state) {
        CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
        // The list is optional and starts out absent; it is created once, so a second call adds to
        // the first one's entry instead of replacing it.
        if (!common->encounterDatas) common->encounterDatas.emplace();
        auto e = std::make_shared<SprotoType::EncounterData>();
        e->set_chr(chr);
        e->set_state(state);
        common->encounterDatas->push_back(e);
    }
};

TEST_F(MainCarouselTest, HoldsTheMetMainCharactersInTableOrderAndBuildsOneFigureAFrame) {
    // Given as 3 then 1, yet expected as 1 then 3, which shows the order comes from the table.
    // Character 2 drops out by state 0 and 4 by state -1; 5 has the same default state as 1 and 3,
    // so its type keeps it out.
    auto record = maintest::PlayerRecord({{3}, {1}, {2, 0}, {4, -1}, {5}});
    // Character 3 stands at position 1, so the jump after the figures are built has to move the
    // carousel off its starting position 0.
    record->set_main_chr(3);
    player->playerInfo = record;
    MainPanel* main = Open();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->role_content(), nullptr) << "the bundled stage";
    EXPECT_EQ(Ids(*main), (std::vector<int>{1, 3})) << "type-1 rows of state above 0, in table order";
    EXPECT_TRUE(main->characterInfos()[0].skeleton) << "the shown character's figure at once";
    EXPECT_FALSE(main->characterInfos()[1].skeleton) << "the others later, one a frame";
    world.StepFrames(1);
    EXPECT_TRUE(main->characterInfos()[1].skeleton);

    // Once every figure stands, the carousel jumps to the main character; only its figure shows.
    Settle();
    EXPECT_EQ(main->currentIdx(), 1);
    EXPECT_EQ(main->ShownCharacterId(), 3);
    EXPECT_FALSE(main->characterInfos()[0].skeleton->gameObject()->activeSelf());
    EXPECT_TRUE(main->characterInfos()[1].skeleton->gameObject()->activeSelf());
    EXPECT_EQ(main->characterInfos()[1].skeleton->gameObject()->layer(), 8) << "the render layer Skeleton";
    EXPECT_EQ(main->characterInfos()[1].skeleton->transform()->parent(), main->role_content()->Anchor(1));

    // A character met later is added at the end; the others keep their places.
    (*record->characters())[2]->set_state(1);
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate, EventArgs{record});
    // By table order 2 would stand between 1 and 3 and shift the shown character. Added at the
    // end, it leaves 3 at position 1.
    EXPECT_EQ(Ids(*main), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(main->ShownCharacterId(), 3);
    Settle();
    EXPECT_TRUE(main->characterInfos()[2].skeleton);
}

TEST_F(MainCarouselTest, AnEmptyCarouselSetsNoContextAndAnswersGuideConditionsNo) {
    // Both characters have state 0, so neither has been met and the carousel holds nobody.
    player->playerInfo = maintest::PlayerRecord({{1, 0}, {2, 0}});
    MainPanel* main = Open();
    Settle();
    EXPECT_TRUE(main->characterInfos().empty());
    EXPECT_TRUE(main->redPointData.Empty());
    EXPECT_FALSE(Shown(main, "slide_left"));
    EXPECT_FALSE(Shown(main, "slide_right"));
    main->SlideRole(false, false);
    EXPECT_EQ(main->currentIdx(), 0) << "nothing to step to";
    // There is no shown character to compare with, so even a condition of 0 fails. The next data
    // has no cp part and starts the guide regardless.
    EXPECT_FALSE(main->HandleGuideStart(StepOf(1, "cp:0")));
    EXPECT_TRUE(main->HandleGuideStart(StepOf(1, "x;y"))) << "no condition to test";
}

TEST_F(MainCarouselTest, FiguresOfState2AreDarkAndCharacterOneIsInvisible) {
    player->playerInfo = maintest::PlayerRecord({{1, 2}, {2, 2}, {3, 1}});
    MainPanel* main = Open();
    Settle();
    ASSERT_EQ(main->characterInfos().size(), 3u);
    // 30 of 255 is about 0.12 for each colour channel; the alpha stays separate, as the first two
    // cases show.
    const float dark = 30.0f / 255.0f;
    const struct {
        // Characters 1 and 2 share state 2 and the same dark colour, so the alpha of 0 comes from
        // which character it is, not from the state.
        std::size_t at;
        Engine::Color color;
    } cases[] = {{0, {dark, dark, dark, 0}}, {1, {dark, dark, dark, 1}}, {2, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        const CharacterSkeleton* figure = main->characterInfos()[c.at].skeleton.Get();
        ASSERT_TRUE(figure && figure->skeleton);
        EXPECT_EQ(figure->skeleton->color(), c.color) << c.at;
        EXPECT_EQ(main->characterInfos()[c.at].curState, c.at < 2 ? 2 : 1);
    }
}

TEST_F(MainCarouselTest, TheStripShowsTheShownCharacterAndItsBadgeContext) {
    // The two rows differ in each of their last four values, so nothing left over from character 1
    // can pass for character 2.
    player->playerInfo = maintest::PlayerRecord({{1, 1, 100, 1, 100, 150}, {2, 1, 50, 0, 0, 80}});
    std::vector<std::string> updates;
    // Declared after updates and therefore destroyed before it, the list its handler writes to.
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnPanelUpdate, [&](int, const EventArgs& a) {
        if (const auto* n = EventArg::Get<std::string>(a, 0)) updates.push_back(*n);
    });
    MainPanel* main = Open();
    Settle();
    // Looks the image up and reads it anew on each call. The offset runs against the value: 100
    // gives 0 and 0 gives 1.
    auto wave = [main] { return PanelParts::Find<Engine::RawImage>(main, "lover_group/wave")->uvRect().y; };
    EXPECT_FLOAT_EQ(wave(), 0.0f) << "cp_rp 100";
    EXPECT_EQ(PanelParts::Find<Engine::Text>(main, "resonance_num")->text(), "150");
    EXPECT_FALSE(Shown(main, "cloth/cloth_lock"));
    ASSERT_TRUE(main->redPointData.context);
    EXPECT_EQ(main->redPointData.context->mainChrId, 1);
    EXPECT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), "MainPanel");

    // Emptied so that an entry found after the slide must come from the slide.
    updates.clear();
    main->SlideRole(false, false);
    world.Step(0.5);
    EXPECT_EQ(main->ShownCharacterId(), 2);
    EXPECT_FLOAT_EQ(wave(), 1.0f) << "cp_rp 0";
    EXPECT_EQ(PanelParts::Find<Engine::Text>(main, "resonance_num")->text(), "80");
    EXPECT_TRUE(Shown(main, "cloth/cloth_lock")) << "fashion_state below 100";
    EXPECT_EQ(main->redPointData.context->mainChrId, 2);
    EXPECT_FALSE(updates.empty()) << "the badges are asked again";
    EXPECT_TRUE(Shown(main, "slide_left"));
    EXPECT_FALSE(Shown(main, "slide_right"));
}

TEST_F(MainCarouselTest, ASwipeLongerThanFiftySwitchesCharacter) {
    player->playerInfo = maintest::PlayerRecord({{1}, {2}});
    MainPanel* main = Open();
    Settle();
    // The limit itself does not count: 50 leaves the carousel where it is, 51 moves it by one.
    main->OnSwipeLeft(50);
    EXPECT_EQ(main->currentIdx(), 0);
    main->OnSwipeLeft(51);
    EXPECT_EQ(main->currentIdx(), 1) << "a swipe to the left shows the next";
    // However long the swipe, the last character stays; the carousel does not wrap round to the
    // first.
    main->OnSwipeLeft(200);
    EXPECT_EQ(main->currentIdx(), 1) << "past the end nothing happens";
    main->OnSwipeRight(50);
    EXPECT_EQ(main->currentIdx(), 1);
    main->OnSwipeRight(51);
    EXPECT_EQ(main->currentIdx(), 0);
}

TEST_F(MainCarouselTest, AJumpStepsOnTheSwitchClockAndCallsBackAfterTheLastStep) {
    player->playerInfo = maintest::PlayerRecord({{1}, {2}, {3}});
    MainPanel* main = Open();
    Settle();
    ASSERT_EQ(main->currentIdx(), 0);
    // -1 stands for not called yet, which the check for a value below 0 relies on.
    double calledAt = -1;
    const double start = world.clock().Now();
    // From position 0 to character 3 at position 2 takes two steps, at 0 s and 1/3 s. The callback
    // follows one interval after the last step, at 2/3 s.
    main->SlideToCharacter(3, [&] { calledAt = world.clock().Now() - start; }, false);
    world.StepFrames(1);
    EXPECT_EQ(main->currentIdx(), 1) << "the first step at 0 s";
    // One frame of 1/60 s and 0.3 s make about 0.317 s, just before the second step at 0.333 s;
    // the 0.05 s below passes it.
    world.Step(0.3);
    EXPECT_EQ(main->currentIdx(), 1);
    world.Step(0.05);
    EXPECT_EQ(main->currentIdx(), 2) << "the second at 1/3 s";
    EXPECT_LT(calledAt, 0);
    world.Step(0.5);
    // The tolerance is one and a half frames at 60 a second, since the clock only moves in whole
    // frames.
    EXPECT_NEAR(calledAt, 2.0 / 3.0, 1.5 / 60);

    // Already there: no step, the callback after 0 s; a character outside the carousel walks
    // down to the first position.
    calledAt = -1;
    const double again = world.clock().Now();
    main->SlideToCharacter(3, [&] { calledAt = world.clock().Now() - again; }, false);
    world.StepFrames(2);
    EXPECT_NEAR(calledAt, 0.0, 2.5 / 60);
    EXPECT_EQ(main->currentIdx(), 2);
    // From position 2 down to 0 takes two steps, about 2/3 s, so 1.5 s is ample. A null callback
    // is accepted.
    main->SlideToCharacter(9, nullptr, false);
    world.Step(1.5);
    EXPECT_EQ(main->currentIdx(), 0);
}

TEST_F(MainCarouselTest, GuideConditionsReadTheShownCharactersCoupleState) {
    // The two characters differ only in the couple state, 0 for the first and 1 for the second, so
    // the answers can only change with who is shown.
    player->playerInfo = maintest::PlayerRecord({{1, 1, 100, 0}, {2, 1, 100, 1}});
    MainPanel* main = Open();
    Settle();
    const struct {
        const char* uidata;
        bool starts;
    } shownFirst[] = {{"cp:1", false}, {"cp:0", true}, {"x;cp:0", true}, {"cp:x", false}, {"", true}};
    // Character 1 is shown with couple state 0. A condition may stand behind other parts split by
    // a semicolon; "cp:x" is refused, so a value that is no number does not pass as 0; empty data
    // sets no condition.
    for (const auto& c : shownFirst) EXPECT_EQ(main->HandleGuideStart(StepOf(1, c.uidata)), c.starts) << c.uidata;

    // The guide moves the carousel: 240001 one step on at once, "slide:" to a character and then
    // on; every other step is the default handling.
    bool next = false;
    EXPECT_TRUE(main->HandleGuideAction(StepOf(MainPanel::kGuideNextCharacter), nullptr, [&] { next = true; }));
    // True without a step of the clock, so this action calls back within the call itself. The
    // slide further down calls back only after its step has run.
    EXPECT_TRUE(next);
    EXPECT_EQ(main->currentIdx(), 1);
    // The same question answered no for character 1; character 2 has couple state 1.
    EXPECT_TRUE(main->HandleGuideStart(StepOf(1, "cp:1")));
    bool slid = false;
    main->HandleGuideAction(StepOf(2, "", "slide:1"), nullptr, [&] { slid = true; });
    EXPECT_FALSE(slid);
    world.Step(0.5);
    EXPECT_TRUE(slid);
    EXPECT_EQ(main->ShownCharacterId(), 1);
    EXPECT_EQ(main->HandleGuideUIData(StepOf(3), "12"), main->rectTransform());
}

TEST_F(MainCarouselTest, TheLoverButtonFollowsTheEncounterState) {
    player->playerInfo = maintest::PlayerRecord({{1, 1, 100, 0}, {2, 1, 100, 1}});
    // Both encounters have state 3, so the couple state alone decides whether the button shows.
    Encounter(1, 3);
    Encounter(2, 3);
    MainPanel* main = Open();
    Settle();
    EXPECT_FALSE(Shown(main, "lover_group")) << "cp_state 0";

    // Dating needs the couple: without it a toast and no request.
    main->OnloverClick();
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "您和他还不是恋人~");
    EXPECT_TRUE(Asked().empty());

    main->SlideRole(false, false);
    world.Step(0.5);
    EXPECT_TRUE(Shown(main, "lover_group"));
    EXPECT_TRUE(Shown(main, "lover_group/lover_state_3"));
    EXPECT_TRUE(Shown(main, "lover_group/lover_bg"));
    main->OnloverClick();
    // Gives the request time to be answered, because the screen opens on the answer.
    world.Step(0.5);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"RequestDateEvent"}));
    ASSERT_EQ(Opened(), (std::vector<std::string>{"SweetiePanel"}));
    EXPECT_EQ(opened[0].second.chrId, 2);
}

TEST_F(MainCarouselTest, AFirstEncounterIsOfferedInABoxAndStartedOrDeclined) {
    player->playerInfo = maintest::PlayerRecord({{1, 1, 100, 1}});
    // State 0 shows lover_state_1 and leads to the box, where state 3 showed lover_state_3 and led
    // to a date.
    Encounter(1, 0);
    MainPanel* main = Open();
    Settle();
    EXPECT_TRUE(Shown(main, "lover_group/lover_state_1"));
    // Left unanswered, so the test sees the requests alone and the encounter stays at state 0 for
    // the second click.
    answerRequests = false;
    main->OnloverClick();
    MessageBox* box = MessageBox::Current();
    ASSERT_TRUE(box && box->IsShow());
    EXPECT_EQ(box->current().mTitleTxt, DocModel::Instance().GetDocContentById(MainPanel::kEncounterTitleDoc));
    // Declining sends a request too, with -1 in place of the character's id.
    box->OnCancel();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "RequestStartEncounter");
    EXPECT_EQ(asked[0].second.chrId, -1) << "declined";

    main->OnloverClick();
    world.Step(0.1);
    ASSERT_TRUE(MessageBox::Current()->IsShow());
    MessageBox::Current()->OnOK();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].second.chrId, 1);
}

}  // namespace
}  // namespace Norvane
