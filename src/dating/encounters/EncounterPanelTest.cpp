// The encounter screen over a test server: the chapter slots by state, the chapter push merged
// into the service and reaching the open screen, the confirm button by progress and item, the
// reports after every play, and the result date.
#include "dating/CommonEncounters.h"
#include "dating/DatingTestSupport.h"
#include "dating/encounters/EncounterChapterView.h"
#include "dating/encounters/EncounterPanel.h"
#include "dating/encounters/EncounterPanelData.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"
#include "navigation/CommonJumpPanel.h"
#include "navigation/NavigationFeature.h"
#include "navigation/SkipModel.h"
#include "protocol/SprotoType/EncounterChapterData.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishEncounterSPDialog.h"
#include "protocol/SprotoType/PUpdateEncounterChapterData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "tables/GuideActionModel.h"
#include "ui/panels/PanelParts.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace datetest;

using Chapters = std::vector<std::pair<int, int>>;  // (chapter id, state)

// State 0 is a locked chapter, 1 an open one and 2 a completed one, as the slot checks below use
// them.
std::shared_ptr<SprotoType::EncounterChapterData> Chapter(int id, int state) {
    auto c = std::make_shared<SprotoType::EncounterChapterData>();
    c->set_id(id);
    c->set_state(state);
    return c;
}

// One EncounterTable row as JSON, with the remaining columns worked out from the id: the character
// is id / 100 (106 gives 1, 201 gives 2), the dialogue has the chapter's own id, and the three
// texts end in it, so a check such as "条件103" also proves which row was read. The name goes in
// unescaped and must hold no quotes or backslashes.
std::string Row(int id, int type, int next, const std::string& name, int item = 0) {
    return "{\"id\":" + std::to_string(id) + ",\"type\":" + std::to_string(type) + ",\"character\":" +
           std::to_string(id / 100) + ",\"nextId\":" + std::to_string(next) + ",\"name\":\"" + name +
           "\",\"dialogueId\":" + std::to_string(id) + ",\"item\":" + std::to_string(item) +
           ",\"lockText\":\"条件" + std::to_string(id) + "\",\"charText\":\"话" + std::to_string(id) +
           "\",\"uiText\":\"线" + std::to_string(id) + "\"}";
}

// A test sets the stored record with SetRecord, opens the screen with Open, then acts through
// Press, PlayDialogueToEnd and PushChapters. Chapter ids are written out as 101 to 106, so the
// fixture relies on kChr being 1.
class EncounterPanelTest : public DatingTest {
protected:
    // The confirm button test needs both extra features: it puts an item into ItemProxy and
    // expects CommonJumpPanel to open.
    void InstallFeatures() override {
        ItemsFeature::Install();
        NavigationFeature::Install();
        DatingTest::InstallFeatures();
    }
    void SetUp() override {
        DatingTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        CopyShipped("Blueprints/UI/EncounterPanel.json");
        // Character 1's chain runs 101 to 106 through nextId: four type 1 chapters for the slots,
        // 105 as the scene that needs item 777, and 106 as the result, which ends the chain with
        // 0. Row 106 stands first, so slot order can't simply follow table order across all rows.
        // Row 201 belongs to character 2 and must not get a slot on this screen.
        WriteTable("EncounterTable", Row(106, 3, 0, "恋人") + "," + Row(101, 1, 102, "初遇") + "," +
                                         Row(102, 1, 103, "心动") + "," + Row(103, 1, 104, "靠近") + "," +
                                         Row(104, 1, 105, "告白") + "," + Row(105, 2, 106, "梦", 777) + "," +
                                         Row(201, 1, 202, "别人"));
        // The id is kSpeechDocBase + character: 2100 + 1.
        WriteTable("DocTable", R"({"id":2101,"content":"初次见面"})");
        // The id is kJumpBase + character: 12001 + 1. The confirm button test expects this row in
        // the jump panel.
        WriteTable("SkipTable", R"({"id":12002})");
        // The name and the sex fill {0} and {1} of kConfirmTips, here 沈川 and 他.
        WriteTable("CharacterTable", R"({"id":1,"type":1,"name":"沈川","sexual":"男","skeleton":"01T","initParts":""})");
        // Just the chapters that the tests play get a script: one line by the character that leads
        // straight to ending 1. A test that plays 103 or 104 has to add its id here.
        for (int id : {101, 102, 105, 106}) {
            Doc doc;
            doc.Block(Node(0).Role(1, 1, ToEnding(1, "第" + std::to_string(id) + "章"))).Ending(1, 1);
            WriteDoc(id, doc);
        }
        // The reply accepts the report but moves no chapter on. A test that wants progress sends
        // it with PushChapters, so the report and the state change can be checked apart.
        server.SetHandler(Protocol::PFinishEncounterSPDialog::Tag, [](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PFinishEncounterSPDialog::response>();
            rsp->set_result(0);
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    // Character 1's record with these chapters, formed at cpTime.
    void SetRecord(const Chapters& chapters, std::int64_t cpTime = 0) {
        // Replaces the whole list of records, so chapters from an earlier call are gone and no
        // other character has a record. It raises no event itself, so call it before Open; a
        // screen already open is not told.
        auto e = std::make_shared<SprotoType::EncounterData>();
        e->set_chr(kChr);
        e->set_state(1);
        e->set_cp_time(cpTime);
        auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::EncounterChapterData>>>();
        for (auto [id, state] : chapters) list->push_back(Chapter(id, state));
        e->set_chapter_data(list);
        common->encounterDatas = std::vector<std::shared_ptr<SprotoType::EncounterData>>{e};
    }
    // The frame after opening lets the screen settle before a test reads its parts.
    EncounterPanel* Open() {
        auto data = std::make_shared<EncounterPanelData>();
        data->chr = kChr;
        auto* panel = UIMgr::OpenPanel<EncounterPanel>(UILevel::Level1, data, false);
        world.StepFrames(1);
        return panel;
    }
    // Null when the screen made no slot view for the chapter.
    EncounterChapterView* View(EncounterPanel* p, int id) {
        auto it = p->chapterViews().find(id);
        return it == p->chapterViews().end() ? nullptr : it->second.Get();
    }
    // The path must lead to an existing button, since the result of Find is used unchecked.
    void Press(EncounterPanel* p, const std::string& path) {
        Engine::Find<Engine::Button>(p->gameObject(), path)->Press();
        world.StepFrames(1);
    }
    // Hands the push straight to its handler instead of sending it through the server, so the
    // merge and the events are done when this returns and tests can check without stepping frames.
    void PushChapters(const Chapters& chapters) {
        auto push = std::make_shared<SprotoType::PUpdateEncounterChapterData::request>();
        auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::EncounterChapterData>>>();
        for (auto [id, state] : chapters) list->push_back(Chapter(id, state));
        push->set_data(list);
        CommonEncounters::OnUpdateEncounterChapterData(*common, push);
    }
    // The open dialogue reaches ending 1 (as the player reports it) and closes.
    bool PlayDialogueToEnd() {
        // Skips the script's nodes and calls the ending callback directly, while the dialogue is
        // still open, then closes it. Returns false when no dialogue is open or it has no
        // callback, so wrap it in ASSERT_TRUE.
        StandingPicDialogPanel* dialogue = Panel();
        if (!dialogue || !dialogue->mData || !dialogue->mData->EndingCallback) return false;
        dialogue->mData->EndingCallback(1);
        dialogue->CloseSelf(false);
        world.StepFrames(2);
        return true;
    }
    // Chapter ids of the finish reports in the order the server received them, repeats included.
    // Other requests are passed over.
    std::vector<int> Reports() const {
        std::vector<int> out;
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PFinishEncounterSPDialog::Tag)
                out.push_back(std::dynamic_pointer_cast<SprotoType::PFinishEncounterSPDialog::request>(r.record)->id());
        return out;
    }
    // Looks at the object's own flag and not at its parents, and a null object counts as hidden.
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
};

// The push covers four cases: 102 is in the record, 103 is new to it, 999 has no table row, and
// 201 has a row but its character has no record. From two chapters the record therefore grows to
// three.
TEST_F(EncounterPanelTest, TheChapterPushMergesByCharacterAndSkipsChaptersWithoutARow) {
    SetRecord({{101, 2}, {102, 1}});
    std::vector<int> heard;
    auto a = QEventSystem::Subscribe(GameSystemEvents::OnEncounterDataUpdate, [&](int k, const EventArgs&) { heard.push_back(k); });
    auto b = QEventSystem::Subscribe(GameSystemEvents::OnPlayerDataUpdate, [&](int k, const EventArgs&) { heard.push_back(k); });
    PushChapters({{102, 2}, {103, 1}, {999, 1}, {201, 1}});
    EXPECT_EQ(CommonEncounters::GetEncounterChapterData(1, 102)->state(), 2) << "replaced";
    EXPECT_EQ(CommonEncounters::GetEncounterChapterData(1, 103)->state(), 1) << "appended";
    EXPECT_EQ(CommonEncounters::GetEncounterData(1)->chapter_data()->size(), 3u) << "999 has no row";
    EXPECT_EQ(CommonEncounters::GetEncounterData(2), nullptr) << "no record of character 2 to put 201 in";
    // One push with several chapters raises each event once, the encounter event before the player
    // one.
    EXPECT_EQ(heard, (std::vector<int>{static_cast<int>(GameSystemEvents::OnEncounterDataUpdate),
                                       static_cast<int>(GameSystemEvents::OnPlayerDataUpdate)}));
    // Lookups without a record or chapter answer a locked chapter, which is not stored.
    EXPECT_EQ(CommonEncounters::GetEncounterChapterData(1, 104)->state(), 0);
    EXPECT_EQ(CommonEncounters::GetEncounterChapterData(3, 301)->state(), 0);
    EXPECT_EQ(CommonEncounters::GetEncounterData(1)->chapter_data()->size(), 3u);
}

TEST_F(EncounterPanelTest, TheSlotsShowEachChapterByItsStateAndThePushOpensTheNextOne) {
    SetRecord({{101, 2}, {102, 1}});
    EncounterPanel* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->chapterViews().size(), 4u);
    struct Slot {
        int id;
        bool enter, locked, lineLock, lineText;
    };
    // 101 is completed, so its link line shows text. 102 is open: it can be entered, but its line
    // stays locked until it is completed. 103 is absent from the record, which reads as state 0
    // and shows the lock cover.
    for (const Slot& s : {Slot{101, true, false, false, true}, Slot{102, true, false, true, false},
                          Slot{103, false, true, true, false}}) {
        EncounterChapterView* v = View(p, s.id);
        ASSERT_NE(v, nullptr) << s.id;
        EXPECT_EQ(Shown(v->enter->gameObject()), s.enter) << s.id;
        EXPECT_EQ(Shown(v->locked.Get()), s.locked) << s.id;
        EXPECT_EQ(Shown(v->next_locked.Get()), s.lineLock) << s.id;
        EXPECT_EQ(Shown(v->line_text->gameObject()), s.lineText) << s.id;
    }
    // kLockPrefix followed by the lockText of the row.
    EXPECT_EQ(View(p, 103)->locked_text->text(), "解锁条件\n条件103");
    EXPECT_EQ(View(p, 101)->line_text->text(), "线101");
    EXPECT_EQ(Engine::Find<Engine::Text>(p->gameObject(), "bubble/text")->text(), "话102") << "the last open chapter speaks";

    // Chapter 102 played from its slot: reported when it ends; the server's push completes it and
    // opens 103, which the screen unlocks.
    Press(p, "chapterAnchors/anchor1/" + View(p, 102)->gameObject()->name() + "/enter");
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(PlayDialogueToEnd());
    // The report has to travel to the server, so wait for it rather than check at once.
    ASSERT_TRUE(PumpUntil([&] { return Reports().size() == 1; }));
    EXPECT_EQ(Reports(), std::vector<int>{102});
    EXPECT_EQ(p->curView(), View(p, 102));
    // No frame is stepped between this push and the checks, so the open screen must redraw within
    // the event itself.
    PushChapters({{102, 2}, {103, 1}});
    EXPECT_TRUE(Shown(View(p, 102)->line_text->gameObject()));
    EXPECT_TRUE(Shown(View(p, 103)->enter->gameObject()));
    EXPECT_FALSE(Shown(View(p, 103)->locked.Get())) << "the lock plate goes from over the enter button";
    EXPECT_EQ(Engine::Find<Engine::Text>(p->gameObject(), "bubble/text")->text(), "话103");
}

TEST_F(EncounterPanelTest, AReplayedChapterIsReportedAgainAsAReplayWithTheBackButton) {
    SetRecord({{101, 2}});
    EncounterPanel* p = Open();
    // The view's object is made at run time, so its name is read from the view and not written
    // into the path.
    Press(p, "chapterAnchors/anchor0/" + View(p, 101)->gameObject()->name() + "/enter");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->mData->isRecord);
    EXPECT_TRUE(Panel()->mData->showBack);
    ASSERT_TRUE(PlayDialogueToEnd());
    ASSERT_TRUE(PumpUntil([&] { return Reports().size() == 1; }));
    EXPECT_EQ(Reports(), std::vector<int>{101});
}

// Three stages of the same button: chapters unfinished, chapters finished without item 777, and
// finished with it. Chapter 105 is never in the record, so it counts as not completed throughout.
TEST_F(EncounterPanelTest, TheConfirmButtonWaitsForTheChaptersThenForTheItem) {
    // Chapters not all completed: the tips for two seconds.
    SetRecord({{101, 2}, {102, 2}, {103, 2}, {104, 1}});
    EncounterPanel* p = Open();
    Press(p, "confirmRoot/confirmBtn");
    EXPECT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "confirmRoot/confirmTips")));
    EXPECT_EQ(Engine::Find<Engine::Text>(p->gameObject(), "confirmRoot/confirmTips/text")->text(),
              "与沈川成为恋人\n     寻觅梦中的他，共度甜蜜约会");
    // Just short of kTipsSeconds, counting the frame that Press has stepped; the next 0.2 takes
    // the total past 2.0.
    world.Step(1.9);
    EXPECT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "confirmRoot/confirmTips")));
    world.Step(0.2);
    EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(p, "confirmRoot/confirmTips")));
    EXPECT_EQ(Panel(), nullptr);
    // The first screen is closed before the record changes, so the next Open builds a new one from
    // the completed chapters.
    p->CloseSelf(false);
    world.StepFrames(2);

    // All completed, no item: the jump hub for character 1.
    SetRecord({{101, 2}, {102, 2}, {103, 2}, {104, 2}});
    p = Open();
    Press(p, "confirmRoot/confirmBtn");
    CommonJumpPanel* jump = UIMgr::GetPanel<CommonJumpPanel>();
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(jump->data(), nullptr);
    EXPECT_EQ(jump->data()->id, 12002);
    EXPECT_EQ(Panel(), nullptr);
    world.Step(1.5);

    // With the item the scene plays live.
    auto* items = ProxyManager::GetProxy<ItemProxy>();
    // One piece of item 777, the item of row 105, goes straight into the store with no event
    // raised here. The screen is still the one opened before, so the press must work from the
    // current count.
    auto gift = std::make_shared<SprotoType::ItemData>();
    gift->set_item_uid(1);
    gift->set_item_id(777);
    gift->set_count(1);
    items->items->push_back(gift);
    Press(p, "confirmRoot/confirmBtn");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->mData->m_SPDialogMsgBody.Id, 105);
    // 105 is not completed yet, so this is a first play and not a replay.
    EXPECT_FALSE(Panel()->mData->isRecord);
}

TEST_F(EncounterPanelTest, TheResultShowsTheDateTheCoupleFormedWithoutLeadingZeros) {
    // The time is built from a civil date through TimeManager, so the expected text needs no
    // hand-computed timestamp.
    SetRecord({{101, 2}, {102, 2}, {103, 2}, {104, 2}, {105, 2}, {106, 2}},
              TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(2019, 5, 1, 9)));
    EncounterPanel* p = Open();
    EXPECT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "resultBtn")));
    EXPECT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "resultDate")));
    EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(p, "resultNotYet")));
    EXPECT_EQ(Engine::Find<Engine::Text>(p->gameObject(), "resultDate")->text(), "2019/5/1");
    EXPECT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "steps/step3")));
    EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(p, "steps/step1")));
    Press(p, "resultBtn");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->mData->m_SPDialogMsgBody.Id, 106);
}

// Runs with chapter 106 open (1) and completed (2). The not-yet mark shows only in the first
// round, and the button must take the tap in both.
TEST_F(EncounterPanelTest, TheResultButtonTakesATapWhileTheSceneIsOpenAndOnceItIsPlayed) {
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        SetRecord({{101, 2}, {102, 2}, {103, 2}, {104, 2}, {105, 2}, {106, state}}, 1556672400);
        EncounterPanel* p = Open();
        Engine::GameObject* result = PanelParts::Find<Engine::GameObject>(p, "resultBtn");
        ASSERT_TRUE(Shown(result));
        EXPECT_EQ(Shown(PanelParts::Find<Engine::GameObject>(p, "resultNotYet")), state == 1);
        int checked = 0;
        EXPECT_EQ(world.MissedControls(result, &checked), std::vector<std::string>{});
        // Proves that one control was really tried; without it, an empty list of misses could also
        // mean that nothing was checked.
        EXPECT_EQ(checked, 1);
        // Each round needs a new screen, because SetRecord does not refresh an open one.
        UIMgr::ClosePanel<EncounterPanel>();
        world.StepFrames(1);
    }
}

// With 104 completed and 105 not, the chapter half of the condition holds, so the first two
// answers depend on the item count, which is 0 here.
TEST_F(EncounterPanelTest, TheGuideStepsAskForTheSceneChapterAndTheItem) {
    SetRecord({{104, 2}, {105, 1}});
    EncounterPanel* p = Open();
    GuideAction step;
    step.id = 1050001;
    EXPECT_TRUE(p->HandleGuideStart(&step)) << "no item";
    step.id = 1050101;
    step.actionUIData = "1";
    EXPECT_FALSE(p->HandleGuideStart(&step)) << "GuideFlag2 needs exactly one";
    step.id = 1050201;
    // Text that is not a number must give false and not throw.
    step.actionUIData = "two";
    EXPECT_FALSE(p->HandleGuideStart(&step));
    // The step object is reused, so this id still carries "two" and is let through all the same.
    step.id = 1;
    EXPECT_TRUE(p->HandleGuideStart(&step));
}

}  // namespace
}  // namespace Norvane
