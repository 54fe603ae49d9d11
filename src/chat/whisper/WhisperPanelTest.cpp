// The whisper player and list from their shipped templates: the whisper it opens on, the view
// and listen requests, the times of a 125-second recording, the end of a recording that the
// audio source reaches by itself, the list's title and the choice from it, and a character
// without whispers or without a toy.
#include "chat/whisper/WhisperPanel.h"

#include "chat/ChatTestSupport.h"
#include "chat/service/WhisperProxy.h"
#include "chat/whisper/WhisperListPanel.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PFirstEnterWhisper.h"
#include "protocol/SprotoType/PListenWhisper.h"
#include "protocol/SprotoType/PViewWhisper.h"
#include "protocol/SprotoType/WhisperData.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using Whisper = WhisperPanel::Whisper;

// Makes one whisper record for the lists below. In these tests state 0 is new, 1 is seen and 2 is
// neither of them; the record's character is 1 in every case, even when the list is later filed
// under another character.
Whisper W(int id, int state) {
    auto w = std::make_shared<SprotoType::WhisperData>();
    w->set_id(id);
    w->set_chr(1);
    w->set_state(state);
    return w;
}

TEST(WhisperPanelRules, OpensOnTheFirstNewThenTheFirstSeenThenTheLast) {
    struct Case {
        std::vector<int> states;
        // In {2, 1, 0, 0} the first 0 wins at index 2 although a 1 stands before it; {2, 1, 1} has
        // no 0, so the first 1 at index 1 is taken; {2, 2} has neither and falls back to its last
        // entry, index 1.
        int opened;  // index
    } cases[] = {{{2, 1, 0, 0}, 2}, {{2, 1, 1}, 1}, {{2, 2}, 1}};
    for (const Case& c : cases) {
        std::vector<Whisper> list;
        for (std::size_t i = 0; i < c.states.size(); ++i) list.push_back(W(static_cast<int>(i), c.states[i]));
        EXPECT_EQ(WhisperPanel::FirstToShow(list), list[static_cast<std::size_t>(c.opened)]);
    }
    // An empty list has no last entry to fall back on, so the answer is null.
    EXPECT_EQ(WhisperPanel::FirstToShow({}), nullptr);
    // 125 is 2 * 60 + 5, and both parts are padded to two digits.
    EXPECT_EQ(WhisperPanel::TimeText(125), "02:05");
    EXPECT_EQ(WhisperPanel::TimeText(0), "00:00");
}

class WhisperPanelTest : public chattest::ChatNetTest {
protected:
    // The base set-up runs first because the tables, bundled files and replies below go into the
    // world and server it prepares.
    void SetUp() override {
        chattest::ChatNetTest::SetUp();
        std::string rows;
        // Eight rows, 1101 to 1108, all for character 1 and all 125 seconds long. Their number is
        // the 8 in the list title "3/8", and row 1102 is named W2.
        for (int i = 1; i <= 8; ++i)
            rows += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(1100 + i) + R"(,"chr":1,"name":"W)" +
                    std::to_string(i) + R"(","voice":5101,"lines":"none","time":125})";
        chattest::WriteTable(world, "WhisperInfoTable", rows);
        chattest::WriteTable(world, "SoundTable", R"({"id":5101,"type":5,"resName":"whisper_1101"})");
        // 1101 is the first-visit tip, 1105 the tip for new whispers and 1109 the word in the
        // list's title. Here 1101 is a text id, unrelated to the whisper with the same number.
        chattest::WriteTable(world, "DocTable", R"({"id":1101,"content":"初次"},{"id":1105,"content":"新的低语"},{"id":1109,"content":"低语"})");
        for (const char* path : {"Blueprints/UI/WhisperPanel.json", "Blueprints/UI/WhisperListPanel.json",
                                 "Prefabs/UI/Whisper/WhisperListItem.prefab.json", "Sound/5/whisper_1101.json",
                                 "Data/AtlasConfig.json", "Textures/Atlas/message.json"})
            chattest::CopyBundled(world, path);
        AtlasManager::Instance()->Init();
        // Character 1 is the only one listed for the player, which makes character 9 in the last
        // test a strange one.
        SetPlayer({{1, 0}});
        // An empty reply for each of the three requests lets the count of pending requests fall to
        // zero, which Settle waits for.
        Serve(Protocol::PViewWhisper::Tag, std::make_shared<SprotoType::PViewWhisper::response>());
        Serve(Protocol::PListenWhisper::Tag, std::make_shared<SprotoType::PListenWhisper::response>());
        Serve(Protocol::PFirstEnterWhisper::Tag, std::make_shared<SprotoType::PFirstEnterWhisper::response>());
        whispers = ProxyManager::GetProxy<WhisperProxy>();
    }
    // The list is stored in the proxy before the panel opens, since the panel data carries only
    // the character's id.
    WhisperPanel* Open(int chr, std::vector<Whisper> list) {
        whispers->GetChrWhisperData(chr) = std::move(list);
        auto data = std::make_shared<WhisperPanelData>();
        data->chrId = chr;
        panel = UIMgr::OpenPanel<WhisperPanel>(UILevel::Level2, data, false);
        // ASSERT_NE cannot be used here, as it needs a function that returns void.
        EXPECT_NE(panel, nullptr);
        // The frame lasts zero seconds: the panel gets an update while playing times stay where
        // they are.
        world.StepFrames(1, 0.0);
        return panel;
    }
    // Call this before checking request counts or anything that changes with a reply.
    void Settle() { PumpUntil([] { return NetSender::PendingCount() == 0; }); }

    WhisperProxy* whispers = nullptr;
    WhisperPanel* panel = nullptr;
};

TEST_F(WhisperPanelTest, NewWhispersAreReportedSeenInOneRequestAndTheTimesShow) {
    Open(1, {W(1101, 2), W(1102, 0), W(1103, 0), W(1104, 0)});
    Settle();
    EXPECT_EQ(panel->_whisperData->id(), 1102);
    ASSERT_EQ(server.CountOf(Protocol::PViewWhisper::Tag), 1u);
    auto view = LastRequestOf<SprotoType::PViewWhisper::request>(Protocol::PViewWhisper::Tag);
    ASSERT_TRUE(view && view->ids());
    // The request names all three new whispers, not just 1102 which is on show; 1101 has state 2
    // and is left out.
    EXPECT_EQ(*view->ids(), (std::vector<std::int32_t>{1102, 1103, 1104}));
    EXPECT_EQ(panel->audioDuration()->text(), "02:05");
    EXPECT_EQ(panel->audioTime()->text(), "00:00");
    EXPECT_EQ(panel->whisperName()->text(), "W2");
    // Tips: the first visit (whisper_state 0), then the new whispers once it is closed.
    ASSERT_TRUE(panel->firstEnterTips()->activeSelf());
    EXPECT_EQ(panel->enterTips()->text(), "初次");
    panel->OnCloseTipsBtnClick();
    EXPECT_EQ(panel->enterTips()->text(), "新的低语");
    panel->OnCloseTipsBtnClick();
    EXPECT_FALSE(panel->firstEnterTips()->activeSelf());
}

TEST_F(WhisperPanelTest, OnlyTheFirstPlayIsReportedAndAnEndPastTheLastFrameIsTaken) {
    Open(1, {W(1101, 1)});
    Settle();
    panel->OnPlayBtnClick();
    Settle();
    EXPECT_EQ(server.CountOf(Protocol::PListenWhisper::Tag), 1u);
    EXPECT_EQ(whispers->GetChrWhisperData(1)[0]->state(), WhisperProxy::kListened);
    // Three seconds in steps of 0.1 bring the shown time from 00:00 to 00:03.
    world.Step(3, 0.1);
    EXPECT_EQ(panel->audioTime()->text(), "00:03");
    panel->OnPlayBtnClick();  // pause
    // playState is 1 while playing, 0 while paused and -1 once the recording has ended.
    EXPECT_EQ(panel->playState, 0);
    panel->OnPlayBtnClick();  // resume
    Settle();
    EXPECT_EQ(panel->playState, 1);
    EXPECT_EQ(server.CountOf(Protocol::PListenWhisper::Tag), 1u) << "pause and resume report nothing";
    // One long frame carries the recording past its end: the source stops by itself.
    world.StepFrames(1, 200.0);
    // A further frame without time lets the panel notice the stopped source, whichever of the two
    // was updated first in the long frame.
    world.StepFrames(1, 0.0);
    EXPECT_EQ(panel->playState, -1);
    EXPECT_TRUE(panel->isAudioEnd);
    panel->OnPlayBtnClick();
    Settle();
    EXPECT_EQ(server.CountOf(Protocol::PListenWhisper::Tag), 2u) << "played again after its end";
}

TEST_F(WhisperPanelTest, TheListShowsHeldOfAllAndHandsTheChoiceBack) {
    // No state is 0, so the panel opens on 1102, the first with state 1. Choosing 1103 later is
    // therefore a real change.
    Open(1, {W(1101, 2), W(1102, 1), W(1103, 2)});
    panel->OnWhisperListBtnClick();
    world.StepFrames(1, 0.0);
    auto* list = UIMgr::GetPanel<WhisperListPanel>();
    ASSERT_NE(list, nullptr);
    // Three whispers were handed to Open, and the table has eight rows.
    EXPECT_EQ(list->title()->text(), "低语  3/8");
    // The third row, tapped as a finger taps it.
    Engine::GameObject* row = Engine::FindChild(list->gameObject(), "loopListView/Content/WhisperListItem3");
    ASSERT_NE(row, nullptr);
    chattest::Click(row->GetComponent<Engine::Button>());
    world.StepFrames(1, 0.0);
    EXPECT_EQ(UIMgr::GetPanel<WhisperListPanel>(), nullptr);
    EXPECT_EQ(panel->_whisperData->id(), 1103);
    EXPECT_EQ(panel->playState, 0) << "a chosen whisper starts paused";
}

TEST_F(WhisperPanelTest, NoWhisperHidesThePlayerAndAStrangeCharacterStillWorks) {
    Open(1, {});
    EXPECT_FALSE(panel->playRoot()->activeSelf());
    EXPECT_FALSE(panel->_whisperData);
    // The first panel is closed and given a frame to go before Open sets the panel pointer anew.
    UIMgr::ClosePanel<WhisperPanel>();
    world.StepFrames(1, 0.0);
    Open(9, {W(1101, 1)});
    EXPECT_TRUE(panel->playRoot()->activeSelf());
    EXPECT_EQ(panel->audioDuration()->text(), "02:05");
}

}  // namespace
}  // namespace Norvane
