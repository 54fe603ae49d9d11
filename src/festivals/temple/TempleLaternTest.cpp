// The prayer screen: free lanes for new wishes, the cap of ten, a spawn without a word, picking
// and releasing a wish; the prayer's checks (diamonds first, then a picked wish), the buttons and
// the guarantee line from the record, a prayer's reply; and the prize display it opens.
#include "cards/collection/Cards2dView.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "festivals/temple/ActivityRewardDisplayCardView.h"
#include "festivals/temple/ActivityTemplePrayWordModel.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "festivals/temple/TempleLampRewardDisplayPanel.h"
#include "festivals/temple/TempleLaternPanel.h"
#include "festivals/temple/TempleTestSupport.h"
#include "festivals/temple/TempleWishView.h"
#include "festivals/temple/TempleWishesView.h"
#include "items/store/BagItemView.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityTempleLottery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;
using templetest::Record;

// Opens the prayer screen over small hand-written tables, with helpers to place wishes at known
// spots and to sample the start heights the area offers.
class TempleLaternTest : public templetest::TempleTest {
protected:
    // Twelve words are two more than the cap of ten, so a full screen still leaves words to draw
    // and the cap alone stops the spawning.
    void TempleTables() override {
        std::string words;
        for (int id = 1; id <= 12; ++id)
            words += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"word\":\"愿望\",\"sentence\":\"s" +
                     std::to_string(id) + "\"}";
        Table("ActivityTemplePrayWordTable", words);
        // Items 101001, 77 and 78 point through effect_1 to story cards 3101, 7 and 8.
        Table("ItemTable",
              R"({"id":1,"name":"钻石","chr":0,"icon":1,"visible":true},{"id":2,"name":"金币","chr":0,"icon":2,"visible":true},)"
              R"({"id":101001,"name":"初遇","chr":1,"icon":3,"visible":true,"effect_1":3101},)"
              R"({"id":77,"name":"卡","chr":0,"icon":4,"visible":true,"effect_1":7},)"
              R"({"id":78,"name":"无卡","chr":0,"icon":4,"visible":true,"effect_1":8})");
        // There is no row 8 here, which makes item 78 the card item without a story card. Card 7
        // has chr 0, the case without a character badge.
        Table("ArticleAttrTable", R"({"id":3101,"chr":1,"cardName":"初遇之时"},{"id":7,"chr":0,"cardName":"庙会"})");
        // Type 2 yields 101001, 77 and 78, type 1 yields 1, 2 and 55. Item 55 has no item row, so
        // each list holds three ids of which the display can show two.
        Table("ActivityTempleLotteryTable",
              R"({"id":1,"type":2,"reward_id":101001},{"id":2,"type":1,"reward_id":1},{"id":3,"type":2,"reward_id":77},)"
              R"({"id":4,"type":1,"reward_id":2},{"id":5,"type":2,"reward_id":78},{"id":6,"type":1,"reward_id":55})");
        // The prize display builds real card faces, so their prefab is copied from the content
        // folder into the test world's. Overwriting keeps the copy from failing when the file is
        // already there.
        const auto to = std::filesystem::path(world.contentPath()) / "Prefabs/UI/Cards/Cards_2D.prefab.json";
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / "Prefabs/UI/Cards/Cards_2D.prefab.json", to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Gives the record before opening, so the panel's first UpdateInfo already finds it.
    TempleLaternPanel* Open(std::shared_ptr<ActivityTempleData> record) {
        Give(std::move(record));
        TempleLaternPanel* panel = OpenScreen<TempleLaternPanel>();
        if (panel) {
            TempleWishesView* w = panel->wishes();
            // The heights and drift times expected in the tests are worked out for this 600 by 300
            // area.
            w->rectTransform()->SetSizeDelta({600, 300});
            w->play = false;  // the tests place the wishes themselves
        }
        return panel;
    }
    // A wish placed by hand at (x, y), 100 wide and 40 high.
    TempleWishView* Place(TempleWishesView* area, int word, float x, float y) {
        TempleWishView* view = area->New();
        area->Add(view, ActivityTemplePrayWordModel::Instance().GetActivityTemplePrayWordById(word), y);
        view->rectTransform()->SetSizeDelta({100, 40});
        // Add has already set the height. Only x is replaced, in the stored position and on the
        // rect alike, so that the two agree.
        view->position.x = x;
        view->rectTransform()->SetAnchoredPosition(view->position);
        return view;
    }
    // The range of many start heights.
    static std::pair<float, float> Range(const TempleWishesView* area, bool* inBand = nullptr, float bandLow = 0, float bandHigh = 0) {
        // With 400 draws the lowest and highest come close to the ends of the allowed range.
        // inBand is only ever set to true, so callers clear it before each call; the band's own
        // edges do not count as inside.
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 400; ++i) {
            const float y = area->GenerateWishStartY();
            lo = std::min(lo, y);
            hi = std::max(hi, y);
            if (inBand && y > bandLow && y < bandHigh) *inBand = true;
        }
        return {lo, hi};
    }
};

TEST_F(TempleLaternTest, NewWishesStartInAFreeLaneWithAMargin) {
    TempleLaternPanel* panel = Open(Record());
    ASSERT_NE(panel, nullptr);
    TempleWishesView* area = panel->wishes();
    // A 40-high wish needs 20 to each side of its centre and a margin of 3, so in a height of 300
    // the centre lies between 23 and 277. The two looser bounds show that the draws spread over
    // the whole range.
    auto [lo, hi] = Range(area);
    EXPECT_GE(lo, 23.0f);
    EXPECT_LE(hi, 277.0f);
    EXPECT_LT(lo, 40.0f);
    EXPECT_GT(hi, 260.0f);

    // A wish just entered at y 150 blocks 130..170 and the margins around it.
    TempleWishView* near = Place(area, 1, -20, 150);
    // The band is the placed wish's 130..170 widened by the margin of 3 and the new wish's half
    // height of 20: 130 - 23 = 107 and 170 + 23 = 193.
    bool inBand = false;
    Range(area, &inBand, 107, 193);
    EXPECT_FALSE(inBand) << "x -20 is not below -(100 + 10)";
    // A second wish whose band straddles the two free lanes changes nothing.
    Place(area, 2, 0, 110);
    // The wish at 110 blocks centres from 67 to 153, which overlaps the first band. Together they
    // block 67..193, leaving 23..67 and 193..277 free.
    inBand = false;
    auto [lo2, hi2] = Range(area, &inBand, 107, 193);
    EXPECT_FALSE(inBand);
    EXPECT_LT(lo2, 40.0f) << "the lane below is still free";
    // -120 is beyond the limit of -110, so this wish stops blocking. The second wish is taken off
    // the list as well, since its own band would still cover part of 107..193.
    near->position.x = -120;
    area->wishes.pop_back();
    inBand = false;
    Range(area, &inBand, 107, 193);
    EXPECT_TRUE(inBand) << "a wish far enough left no longer blocks its lane";
}

TEST_F(TempleLaternTest, AFullAreaGivesNoRoom) {
    TempleLaternPanel* panel = Open(Record());
    TempleWishesView* area = panel->wishes();
    // One wish needs 40 + 2 * 3 = 46, one more than this height, so the result is the -1 that
    // stands for no room.
    area->rectTransform()->SetSizeDelta({600, 45});
    EXPECT_EQ(area->GenerateWishStartY(), -1.0f) << "45 high holds no 40-high wish with its margins";
}

TEST_F(TempleLaternTest, TenWishesAreTheMostAndASpawnWithoutAWordGoesBackToThePool) {
    TempleLaternPanel* panel = Open(Record());
    TempleWishesView* area = panel->wishes();
    // This height leaves lanes to spare, so the cap and not a lack of room ends the spawning.
    area->rectTransform()->SetSizeDelta({600, 3000});
    area->play = true;
    for (int i = 0; i < 10; ++i) area->TrySpawn();
    ASSERT_EQ(area->wishes.size(), 10u);
    const std::vector<int> onScreen = area->wishIds();
    // The set drops repeated ids, so ten entries in it mean ten different words.
    const std::set<int> ids(onScreen.begin(), onScreen.end());
    EXPECT_EQ(ids.size(), 10u) << "no word twice";
    area->TrySpawn();
    EXPECT_EQ(area->wishes.size(), 10u);
    // Removing a wish moves its view to the pool, and the next spawn must take it from there
    // instead of making a new one.
    area->Remove(area->wishes.front().Get());
    EXPECT_EQ(area->pool.size(), 1u);
    area->TrySpawn();
    EXPECT_EQ(area->wishes.size(), 10u);
    EXPECT_TRUE(area->pool.empty()) << "the view is reused";
}

// The same screen with only two words, few enough for all of them to be on screen at once.
class TempleFewWishesTest : public TempleLaternTest {
protected:
    void TempleTables() override {
        TempleLaternTest::TempleTables();
        // Loaded after the base tables so that these two rows take the place of the twelve.
        Table("ActivityTemplePrayWordTable", R"({"id":1,"word":"a","sentence":"x"},{"id":2,"word":"b","sentence":"y"})");
    }
};

TEST_F(TempleFewWishesTest, ASpawnWithEveryWordOnScreenGivesTheViewBack) {
    TempleLaternPanel* panel = Open(Record());
    TempleWishesView* area = panel->wishes();
    area->play = true;
    // The wishes at 50 and 250 block centres 7..93 and 207..293. The lane between them stays free,
    // so the spawn below fails for want of a word and not of room.
    Place(area, 1, 0, 50);
    Place(area, 2, 0, 250);
    ASSERT_TRUE(area->pool.empty());
    area->TrySpawn();
    EXPECT_EQ(area->wishes.size(), 2u);
    // The pool was empty before, so the one view in it is the one the failed spawn gave back,
    // hidden.
    ASSERT_EQ(area->pool.size(), 1u);
    EXPECT_FALSE(Shown(area->pool.front().Get()));
    area->Remove(area->wishes.front().Get());
    area->TrySpawn();
    // Word 2 stayed on screen and word 1, the only one free to draw, is added at the end; hence
    // the order.
    EXPECT_EQ(area->wishIds(), (std::vector<int>{2, 1})) << "the freed word comes back";
}

TEST_F(TempleLaternTest, PickingStopsTheWishesAndPickingAgainReleases) {
    TempleLaternPanel* panel = Open(Record());
    TempleWishesView* area = panel->wishes();
    // Open turns play off, so it is switched on here to make the stop caused by the pick visible.
    area->play = true;
    TempleWishView* a = Place(area, 3, -10, 100);
    TempleWishView* b = Place(area, 4, -10, 200);
    a->button->Press();
    EXPECT_TRUE(panel->selected);
    EXPECT_EQ(panel->selectedWord, "s3");
    EXPECT_FALSE(area->play);
    EXPECT_TRUE(Shown(a->selected.Get()));
    // Pressing another wish moves the pick without a release in between: the mark leaves the first
    // wish and the sentence changes.
    b->button->Press();
    EXPECT_FALSE(Shown(a->selected.Get()));
    EXPECT_TRUE(Shown(b->selected.Get()));
    EXPECT_EQ(panel->selectedWord, "s4");
    // Pressing the picked wish again releases it, and the wishes start to move again.
    b->button->Press();
    EXPECT_FALSE(panel->selected);
    EXPECT_EQ(panel->selectedWord, "s4") << "the last sentence is kept";
    EXPECT_TRUE(area->play);
    EXPECT_FALSE(Shown(b->selected.Get()));
}

TEST_F(TempleLaternTest, WishesDriftAndLeaveAtTheLeftEdge) {
    TempleLaternPanel* panel = Open(Record());
    TempleWishesView* area = panel->wishes();
    area->play = true;
    TempleWishView* wish = Place(area, 5, 0, 150);
    const float speed = wish->speed;
    EXPECT_GT(speed, 0.0f);
    world.Step(1.0);
    // The wish started at x 0 and drifts left. The factor 0.9 allows for a little less than a full
    // second of movement.
    EXPECT_LT(wish->position.x, -speed * 0.9f);
    // It leaves once it has crossed the area (600 wide at 94 a second); the spawning reuses the view.
    double left = -1;
    float last = wish->position.x;
    // Crossing 600 at 94 a second takes about 6.4 s. The loop runs to 10 s at most, so a wish that
    // never leaves ends it with left still -1 and fails the lower bound.
    for (int i = 0; i < 90 && left < 0; ++i) {
        world.Step(0.1);
        const bool onScreen = std::count_if(area->wishes.begin(), area->wishes.end(), [wish](const auto& w) { return w.Get() == wish; }) > 0;
        // A reused view can be back in the list within the same step, so a jump to the right
        // counts as leaving too. The 1.0 is the first step above: i = 53 gives 1.0 + 5.4 = 6.4 s.
        if (!onScreen || wish->position.x > last) left = 1.0 + 0.1 * (i + 1);
        last = wish->position.x;
    }
    EXPECT_GT(left, 5.5);
    EXPECT_LT(left, 8.0);
}

TEST_F(TempleLaternTest, ThePrayerChecksDiamondsBeforeTheWish) {
    struct Case {
        int free;
        bool picked;
        std::string toast;  // empty: the prayer is sent
    };
    // The second case fails both checks and must report the diamonds, which is what pins the
    // order. The third shows that a free prayer skips the balance but still needs a wish.
    const std::vector<Case> cases = {{0, true, "doc 324"}, {0, false, "doc 324"}, {1, false, "doc 1758"}, {1, true, ""}};
    for (const Case& c : cases) {
        auto record = Record();
        record->set_is_free_lottery(c.free);
        TempleLaternPanel* panel = Open(record);
        ASSERT_NE(panel, nullptr);
        if (c.picked) Place(panel->wishes(), 6, -10, 100)->button->Press();
        Serve<PActivityTempleLottery>([](PActivityTempleLottery::response&) {});
        // Requests and toasts are compared with their counts from before the press, so each case
        // sees only its own.
        const std::size_t before = Sent<PActivityTempleLottery>();
        const std::size_t toasts = Toasts().size();
        (c.free ? panel->pray_free() : panel->pray())->Press();
        ASSERT_TRUE(Settled());
        const auto now = Toasts();
        ASSERT_EQ(now.size() - toasts, c.toast.empty() ? 0u : 1u) << c.free << c.picked;
        if (!c.toast.empty()) {
            EXPECT_EQ(now.back(), c.toast) << c.free << c.picked;
        }
        EXPECT_EQ(Sent<PActivityTempleLottery>() - before, c.toast.empty() ? 1u : 0u) << c.free << c.picked;
        // Closing the panel between cases gives the next one a fresh panel without a picked wish.
        UIMgr::ClosePanel<TempleLaternPanel>();
        world.StepFrames(1);
    }
}

TEST_F(TempleLaternTest, ThePrayerButtonsAndTheGuaranteeFollowTheRecord) {
    auto record = Record();
    record->set_left_insurance_times(5);
    TempleLaternPanel* panel = Open(record);
    // The shared test record is not free, costs 50 and has 0 of 10 prayers made; only the prayers
    // left were changed above.
    EXPECT_FALSE(Shown(panel->pray_free()));
    EXPECT_TRUE(Shown(panel->pray()));
    EXPECT_TRUE(panel->pray()->interactable());
    EXPECT_EQ(panel->pray_cost()->text(), "50");
    EXPECT_EQ(panel->pray_count()->text(), "总次数：0/10");
    EXPECT_EQ(panel->reward_label()->text(), "再祈福<size=36><color=#fff88b>5</color></size>次可获得");
    EXPECT_TRUE(Shown(panel->reward_label()));
    EXPECT_EQ(panel->reward_num()->text(), "钻石 X50");

    // A free prayer at the maximum: the free button takes the other's place, yet both are locked
    // because 10 of 10 are used.
    auto done = Record();
    done->set_insurance_state(1);
    done->set_is_free_lottery(1);
    done->set_insurance_times(10);
    // The panel is already open and nothing calls UpdateInfo here, so the new texts prove that the
    // record's update event reaches it.
    Give(done);
    EXPECT_EQ(panel->reward_label()->text(), "已获得保底奖励：");
    EXPECT_TRUE(Shown(panel->pray_free()));
    EXPECT_FALSE(Shown(panel->pray()));
    EXPECT_FALSE(panel->pray()->interactable());
    EXPECT_FALSE(panel->pray_free()->interactable());

    // No reward row has the id 999, so the prize converts to nothing and the line stays hidden.
    auto noPrize = Record();
    noPrize->set_insurance_reward(999);
    Give(noPrize);
    EXPECT_FALSE(Shown(panel->reward_label())) << "a guarantee without its reward row is not shown";
}

TEST_F(TempleLaternTest, APrayerShowsThePrizesAndTheSentenceAndReleasesTheWishes) {
    auto record = Record();
    record->set_is_free_lottery(1);
    TempleLaternPanel* panel = Open(record);
    TempleWishesView* area = panel->wishes();
    Place(area, 7, -10, 100)->button->Press();
    // The reply brings its own record with one prayer made, so the counter read below shows that
    // the screen follows the reply.
    auto after = Record();
    after->set_insurance_times(1);
    Serve<PActivityTempleLottery>([after](PActivityTempleLottery::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(2);
        item->set_count(1000);
        r.set_items(eventstest::List<ItemData>({item}));
        r.set_data(after);
    });
    panel->pray_free()->Press();
    ASSERT_TRUE(Settled());
    // Word 7 was picked, and its sentence in the test table is "s7".
    EXPECT_EQ(panel->show_reward_tips()->text(), "s7");
    EXPECT_EQ(panel->pray_count()->text(), "总次数：1/10");
    EXPECT_EQ(RewardBoxes().size(), 1u);
    // The pick is gone and the wishes run again although nobody pressed the wish a second time:
    // the reply's Reset did it.
    EXPECT_FALSE(panel->selected);
    EXPECT_TRUE(area->play);
}

TEST_F(TempleLaternTest, ThePrizeDisplayShowsCardFacesAndItemCellsWithoutCount) {
    TempleLaternPanel* panel = Open(Record());
    panel->show_reward()->Press();
    world.StepFrames(2);
    auto* display = UIMgr::GetPanel<TempleLampRewardDisplayPanel>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->inited()) << "the layout is fixed on the first frame";
    // Of the three card ids 78 drops out, and the other two keep the order of the table.
    const auto cards = display->cardEntries();
    ASSERT_EQ(cards.size(), 2u) << "the card item without its story card is left out";
    EXPECT_EQ(cards[0]->name->text(), "初遇之时");
    EXPECT_TRUE(Shown(cards[0]->role.Get()));
    EXPECT_EQ(cards[1]->name->text(), "庙会");
    EXPECT_FALSE(Shown(cards[1]->role.Get())) << "no character";
    EXPECT_NE(cards[0]->card_reference->gameObject()->GetComponentInChildren<Cards2dView>(), nullptr) << "the card face";
    const auto items = display->itemEntries();
    ASSERT_EQ(items.size(), 2u) << "the item without its row is left out";
    for (BagItemView* cell : items) {
        ASSERT_NE(cell->ItemNum, nullptr);
        EXPECT_FALSE(Shown(cell->ItemNum)) << "count 1 is not shown";
    }
    EXPECT_EQ(items[0]->ItemName->text(), "钻石");

    display->help()->Press();
    world.StepFrames(1);
    auto* help = UIMgr::GetPanel<TempleHelpPanel>();
    ASSERT_NE(help, nullptr);
    // The document id of TempleHelpPanel::kRewardDisplayHelp.
    EXPECT_EQ(help->docId(), 1754);
    UIMgr::ClosePanel<TempleHelpPanel>();

    display->cover()->Press();
    // 0.2 s is still short of the 0.33 s exit delay. The next step brings the total to 0.8 s,
    // enough for the delay and the closing fade.
    world.Step(0.2);
    EXPECT_NE(UIMgr::GetPanel<TempleLampRewardDisplayPanel>(), nullptr) << "the exit plays first";
    world.Step(0.6);
    EXPECT_EQ(UIMgr::GetPanel<TempleLampRewardDisplayPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
