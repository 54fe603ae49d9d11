// The fortune sticks: the 21 draw slots and the latest stick from the record, the milestone
// prize line, replaying a reached draw's dialogue; the draw from the bucket through the stick's
// card, the reward box and the live dialogue, a refused draw and a draw without visible prizes.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "festivals/temple/TempleSignTimeView.h"
#include "festivals/temple/TempleSignaturePanel.h"
#include "festivals/temple/TempleTestSupport.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityTempleSignIn.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "testkit/TempDir.h"
#include "ui/dialogs/DialogTablesTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;
using templetest::Record;

// Element i of ids is the stick of draw i + 1, so the list's order is the draw order. The default
// of four tickets differs from the sizes of the lists used here, which keeps a ticket count from
// passing for a draw count.
std::shared_ptr<ActivityTempleData> Sticks(std::vector<int32_t> ids, int tickets = 4, int prizeAt = 7) {
    auto d = Record();
    d->set_signin_ticket(tickets);
    d->set_signin_data(std::make_shared<std::vector<int32_t>>(std::move(ids)));
    d->set_signin_reward_num(prizeAt);
    d->set_signin_item(2);
    return d;
}

class TempleSignatureTest : public templetest::TempleTest {
protected:
    // Called at the end of the base's WriteRewardTables, after the riddle, text and reward tables
    // are written.
    void TempleTables() override {
        // Draws 1 to 7 have rows: draw 3 plays dialogue 12, draw 6 dialogue 13, the rest none.
        Table("ActivityTempleSignRewardTable",
              R"({"id":1,"num":1,"sp_id":-1},{"id":2,"num":2,"sp_id":-1},{"id":3,"num":3,"sp_id":12},)"
              R"({"id":4,"num":4,"sp_id":-1},{"id":5,"num":5,"sp_id":-1},{"id":6,"num":6,"sp_id":13},{"id":7,"num":7,"sp_id":-1})");
        // Stick id and luck grade are equal in these rows, while the picture numbers run the other
        // way: grade 1 is expected as Luck_03 and grade 3 as Luck_01.
        Table("ActivityTempleSignWordTable",
              R"({"id":1,"lucky":1,"word":"上上签"},{"id":2,"lucky":2,"word":"中签"},{"id":3,"lucky":3,"word":"下签"})");
        // Dialogues to play: the shipped sample under the ids the draws name.
        const std::string sample = testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Data/SPDialog/7101.json");
        // Both files hold the same content, so a test can tell the two dialogues apart only by the
        // id in the panel's data.
        for (int id : {12, 13})
            testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/SPDialog" / (std::to_string(id) + ".json"), sample);
    }
    // The record has to be pushed before the panel opens, since the panel redraws on opening and
    // after its own draws, not on a push.
    TempleSignaturePanel* Open(std::shared_ptr<ActivityTempleData> record) {
        Give(std::move(record));
        return OpenScreen<TempleSignaturePanel>();
    }
    // Steps a frame first so that a panel opened by the preceding action is there to be found.
    // Null means no dialogue is open, which the draw test also relies on. The pointer is borrowed
    // from the panel's data.
    StandingPicDialogPanelData* Dialogue() {
        world.StepFrames(1);
        StandingPicDialogPanel* d = UIMgr::GetPanel<StandingPicDialogPanel>();
        return d ? d->mData.get() : nullptr;
    }
    static std::shared_ptr<ItemData> Item(int id, int count) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(id);
        item->set_count(count);
        return item;
    }
    // The next draw answers these prizes, this dialogue and the record with `ids`.
    void ServeDraw(std::vector<std::shared_ptr<ItemData>> items, int dialogue, std::vector<int32_t> ids) {
        // The ids are the whole record after the draw, not just the new stick. Three tickets are
        // left, one fewer than the default of Sticks, as a draw spends one.
        auto after = Sticks(std::move(ids), 3);
        Serve<PActivityTempleSignIn>([after, items, dialogue](PActivityTempleSignIn::response& r) {
            r.set_items(eventstest::List<ItemData>(items));
            r.set_spds_id(dialogue);
            r.set_data(after);
        });
    }
};

TEST_F(TempleSignatureTest, TheSlotsAndTheLatestStickFollowTheRecord) {
    // The sticks are deliberately out of id order, so a slot that showed its own number instead of
    // the drawn stick would fail the table below.
    TempleSignaturePanel* panel = Open(Sticks({2, 3, 1}));
    ASSERT_NE(panel, nullptr);
    const std::vector<TempleSignTimeView*> slots = panel->slots();
    ASSERT_EQ(slots.size(), 21u);
    // This is the number of tickets left; three sticks are drawn.
    EXPECT_EQ(panel->sign_num()->text(), "4");
    EXPECT_EQ(panel->last(), slots[2]) << "the third draw is the latest";
    EXPECT_EQ(panel->sign_result()->sprite(), "Temple_img_Signaturebg_Luck_03");
    EXPECT_EQ(panel->sign_6()->sprite(), "Temple_img_sign_upper");
    EXPECT_EQ(panel->sign_desc()->text(), "上上签");

    const float dimmed = TempleSignaturePanel::kDimmedAlpha;
    struct Slot {
        int index;
        const char* bg;
        const char* time;  // null: hidden
        float timeAlpha;
        const char* stick;  // null: hidden
        bool event, eventDisabled;
    };
    // Index is the draw number minus one: index 2 is draw 3 with dialogue 12, index 5 is draw 6
    // with dialogue 13, and index 7 is draw 8, the first without a table row. Index 3 has a row
    // but no dialogue, so it shows its dimmed number.
    const Slot cases[] = {
        {0, "Temple_img_timebg", "1", 1.0f, "Temple_img_Luck_02", false, false},
        {1, "Temple_img_timebg", "2", 1.0f, "Temple_img_Luck_01", false, false},
        {2, "Temple_img_timebg", "3", 1.0f, "Temple_img_Luck_03", true, false},          // made, with a dialogue
        {3, "Temple_img_timebg_nothing", "4", dimmed, nullptr, false, false},             // not made
        {5, "Temple_img_timebg_nothing", nullptr, 1.0f, nullptr, false, true},            // its dialogue not reached
        {7, "Temple_img_timebg_nothing", nullptr, 1.0f, nullptr, false, false},           // past the last row
        {20, "Temple_img_timebg_nothing", nullptr, 1.0f, nullptr, false, false},
    };
    for (const Slot& c : cases) {
        TempleSignTimeView* s = slots[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(s->bg->sprite(), c.bg) << c.index;
        EXPECT_EQ(Shown(s->time.Get()), c.time != nullptr) << c.index;
        // Alpha is compared only where the number is shown, so the 1.0 in the rows with a null
        // time is a filler and is never checked.
        if (c.time) {
            EXPECT_EQ(s->time->text(), c.time) << c.index;
            EXPECT_FLOAT_EQ(s->time->color().a, c.timeAlpha) << c.index;
        }
        EXPECT_EQ(Shown(s->sign.Get()), c.stick != nullptr) << c.index;
        if (c.stick) {
            EXPECT_EQ(s->sign->sprite(), c.stick) << c.index;
        }
        EXPECT_EQ(Shown(s->sign_event.Get()), c.event) << c.index;
        EXPECT_EQ(Shown(s->sign_event_disable.Get()), c.eventDisabled) << c.index;
    }
    EXPECT_FLOAT_EQ(slots[7]->bg->color().a, dimmed) << "an empty slot past the rows is dimmed";
}

TEST_F(TempleSignatureTest, TheMilestonePrizeLineSaysWhenItIsReached) {
    struct Case {
        std::vector<int32_t> ids;
        int prizeAt;
        std::string text;
    };
    // The two cases sit on either side of the limit: seven draws against a prize at 7 count as
    // reached and get the second line, six do not.
    const Case cases[] = {
        {{1, 2, 3, 1, 2, 3, 1}, 7, "求签<size=36><color=#ff1515>7</color></size>次可获得\n（已获得）"},
        {{1, 2, 3, 1, 2, 3}, 7, "求签<size=36><color=#ff1515>7</color></size>次可获得"},
    };
    for (const Case& c : cases) {
        TempleSignaturePanel* panel = Open(Sticks(c.ids, 1, c.prizeAt));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->reward_label()->text(), c.text) << c.ids.size();
        EXPECT_TRUE(Shown(panel->reward_label())) << "item 2 has a row";
        EXPECT_FALSE(Shown(panel->reward_num()));
        // Closing and stepping a frame gives the next case a newly opened panel that draws from
        // its own record.
        UIMgr::ClosePanel<TempleSignaturePanel>();
        world.StepFrames(1);
    }
}

TEST_F(TempleSignatureTest, NoSticksMarkNoSlotAndAStickWithoutAWordKeepsItsSlotMade) {
    TempleSignaturePanel* panel = Open(Sticks({}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->last(), nullptr);
    EXPECT_EQ(panel->sign_desc()->text(), "");
    EXPECT_EQ(panel->sign_6()->sprite(), "");
    // Only the background of a made slot is ruled out, because the slots differ in their other
    // parts depending on their rows.
    for (TempleSignTimeView* s : panel->slots()) EXPECT_NE(s->bg->sprite(), "Temple_img_timebg");
    UIMgr::ClosePanel<TempleSignaturePanel>();
    world.StepFrames(1);

    // Stick 99 has no word row. It is put last so that one record covers both its slot and the
    // latest stick's area: the draw still counts, only its picture and word are missing.
    panel = Open(Sticks({1, 99}));
    ASSERT_NE(panel, nullptr);
    TempleSignTimeView* unknown = panel->slots()[1];
    EXPECT_EQ(panel->last(), unknown);
    EXPECT_EQ(unknown->bg->sprite(), "Temple_img_timebg");
    EXPECT_FALSE(Shown(unknown->sign.Get())) << "no picture for a stick without its row";
    EXPECT_EQ(panel->sign_desc()->text(), "") << "the latest stick's area is left alone";
}

TEST_F(TempleSignatureTest, AReachedDialogueReplaysAsARecord) {
    TempleSignaturePanel* panel = Open(Sticks({1, 2, 3}));
    ASSERT_NE(panel, nullptr);
    // Slot 2 stands for draw 3, whose row names dialogue 12. Three sticks are just enough to reach
    // it.
    panel->slots()[2]->sign_event->Press();
    StandingPicDialogPanelData* d = Dialogue();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_SPDialogMsgBody.Id, 12);
    EXPECT_TRUE(d->isRecord);
    EXPECT_TRUE(d->showBack);
    ASSERT_NE(d->record, nullptr);
    EXPECT_EQ(d->record->fashion(), "");
    EXPECT_EQ(d->record->data(), "");
    EXPECT_EQ(d->record->bg_id(), -1);
}

TEST_F(TempleSignatureTest, ADrawShowsTheStickThenThePrizesThenPlaysItsDialogue) {
    TempleSignaturePanel* panel = Open(Sticks({1, 2}));
    ASSERT_NE(panel, nullptr);
    ServeDraw({Item(2, 100)}, 12, {1, 2, 3});
    panel->bucket()->Press();
    // Checked before the reply is awaited: a second press in this gap must not send a second draw,
    // which the count of one request below confirms.
    EXPECT_FALSE(panel->bucket()->interactable()) << "until the reply";
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_EQ(Sent<PActivityTempleSignIn>(), 1u);
    // The reply alone does not free the bucket. It stays off while the stick's card and the prizes
    // are still to come.
    EXPECT_FALSE(panel->bucket()->interactable());
    EXPECT_EQ(panel->last(), panel->slots()[2]);
    EXPECT_EQ(panel->sign_desc()->text(), "下签");

    panel->sign_bg()->Press();
    EXPECT_FALSE(panel->sign_bg()->interactable());
    // The steps of 0.9 and 0.2 seconds fall on either side of kRewardSeconds (1.0), so the box
    // must be absent at 0.9 and present at 1.1.
    world.Step(0.9);
    EXPECT_TRUE(RewardBoxes().empty()) << "the card closes first";
    world.Step(0.2);
    ASSERT_EQ(RewardBoxes().size(), 1u);
    // The dialogue waits for the box to be confirmed. This call also lets a frame pass, so one
    // that started too early would be found.
    EXPECT_EQ(Dialogue(), nullptr);
    // Invokes the box's callback directly in place of a tap on OK. That callback is what starts
    // the dialogue and frees both buttons.
    RewardBoxes().back().mCallback(MsgBoxBtnType::OK);
    StandingPicDialogPanelData* d = Dialogue();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_SPDialogMsgBody.Id, 12);
    EXPECT_FALSE(d->isRecord) << "a live play";
    EXPECT_TRUE(panel->bucket()->interactable());
    EXPECT_TRUE(panel->sign_bg()->interactable());
}

TEST_F(TempleSignatureTest, ARefusedDrawOrOneWithoutVisiblePrizesLeavesTheBucketUsable) {
    TempleSignaturePanel* panel = Open(Sticks({1}));
    ASSERT_NE(panel, nullptr);
    Refuse<PActivityTempleSignIn>();
    panel->bucket()->Press();
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_TRUE(panel->bucket()->interactable()) << "the bucket is offered again";
    // A refusal brings no new record, so the latest stick is still the first.
    EXPECT_EQ(panel->last(), panel->slots()[0]);

    // Item 555 is not shown to players: no reward box, the dialogue still plays and the bucket comes back.
    uitest::StandDialogTables::Stand().items = [](int id) { return std::optional<DialogItemRow>(DialogItemRow{"item", id != 555}); };
    // The second draw runs on the panel that was just refused, which proves that the bucket not
    // only looks enabled but works.
    ServeDraw({Item(555, 1)}, 12, {1, 2});
    panel->bucket()->Press();
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    panel->sign_bg()->Press();
    // One step of 1.1 seconds passes kRewardSeconds. With no box there is no OK to wait for, so
    // the dialogue and both buttons must follow from the delay alone.
    world.Step(1.1);
    EXPECT_TRUE(RewardBoxes().empty());
    StandingPicDialogPanelData* d = Dialogue();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_SPDialogMsgBody.Id, 12);
    EXPECT_TRUE(panel->bucket()->interactable());
    EXPECT_TRUE(panel->sign_bg()->interactable());
}

}  // namespace
}  // namespace Norvane
