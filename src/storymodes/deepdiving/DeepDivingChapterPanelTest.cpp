// The deep diving chapter page: the read check, the chapter map (items, locked chapters, height,
// the chapter selected at once), entering the reader with its confirmations, and the entry.
#include "storymodes/detective/DetectiveTestSupport.h"
#include "testkit/WorldContent.h"

#include "articles/ArticlesFeature.h"
#include "articles/service/ArticleProxy.h"
#include "chat/service/DialogueProxy.h"
#include "core/boot/ManagerRegistry.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "navigation/OpenDeepDivingChapters.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/deepdiving/ChapterDetailView.h"
#include "storymodes/deepdiving/ChapterItemControl.h"
#include "storymodes/deepdiving/DeepDivingChapterPanel.h"
#include "tables/ArticleAttrModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/TableRegistry.h"

#include <gtest/gtest.h>

#include <map>

namespace Norvane {
namespace {

using namespace detectivetest;
using Error = DeepDivingChapterPanel::EnterDeepDrivingError;

// A chapter: its row and the player's record of it (state -2: no record).
struct Chapter {
    // Also serves as articleID and goes into the card name, the time text and the article's path,
    // so 3101 gives the card "卡3101" and Data/Article/1/3101.json.
    int id;
    int type = 1;
    int chp = 1;
    // The chapter before this one, 0 for none. The map looks at it to decide whether a locked
    // chapter is shown grey or kept hidden.
    int lastID = 0;
    // 0 sets no condition, here and in needRP and needTheme. Otherwise the need is held against
    // the player, who has level 10 and RP 50 unless a test says otherwise.
    int needTaskLevel = 0;
    int needRP = 0;
    int needTheme = 0;
    // The energy for a first reading; needHp2 is charged instead once the record's state is 1.
    int needHp = 5;
    int needHp2 = 2;
    // Dialogue ids joined by semicolons. They matter when this chapter is the character's last
    // read one: a dialogue among them still at state 0 makes the read check report an uncompleted
    // message.
    std::string includeDS = "";
    int state = 0;
    // 100 means collected to the full, and the chapter is then entered free of charge whatever its
    // state is; 99 still pays.
    int progress = 0;
};

// Sets up a world in which the player, the chapters with their records and the dialogues can be
// replaced between two openings of the page. Set the data first and call Open afterwards, since
// the map is built from what is there when the page opens.
class DeepDivingChapterPanelTest : public DetectiveTest {
protected:
    void InstallFeatures() override {
        DetectiveTest::InstallFeatures();
        ArticlesFeature::Install();
    }
    void SetUp() override {
        DetectiveTest::SetUp();
        // The pixel numbers below rest on this size: one chapter step is 950 x 750 / 1334 = 534.1
        // and the middle of the screen is at y 667.
        Engine::Screen::SetResolution(750, 1334);
        // The page's blueprint, the three background prefabs that bgRes names and the sphere
        // prefab come from the shipped content, so the tests run on the real layout.
        for (const char* path : {"Blueprints/UI/DeepDivingChapterPanel.json", "Prefabs/Depth/Modern.prefab.json",
                                 "Prefabs/Depth/Ancient.prefab.json", "Prefabs/Depth/Feeder line.prefab.json",
                                 "Prefabs/Depth/Sphere_R.prefab.json"})
            CopyShipped(path);
        // The texts the expectations quote. In 139 and 140 the first number is the need and the
        // second what the player has: level 10 against a need of 20 reads "等级20/10". 141 to 143
        // are the numerals put into 271.
        WriteTable("DocTable", R"({"id":139,"content":"等级{0}/{1}"},{"id":140,"content":"共鸣{0}/{1}"},)"
                               R"({"id":141,"content":"一"},{"id":142,"content":"二"},{"id":143,"content":"三"},)"
                               R"({"id":152,"content":"确定"},{"id":153,"content":"取消"},{"id":155,"content":"未解锁"},)"
                               R"({"id":178,"content":"警告"},{"id":214,"content":"还有消息"},{"id":217,"content":"正在读{0}"},)"
                               R"({"id":271,"content":"第{0}章"},{"id":25102,"content":"消耗{0}点体力"})");
        SetPlayer(10, 100);
    }
    // Replaces the whole player info, so a field set on the old one, such as the scan bonus, is
    // gone and has to be set again after this call. 0 for reading or lastRead means no such
    // chapter.
    void SetPlayer(int level, int hp, int reading = 0, int lastRead = 0) {
        auto p = std::make_shared<SprotoType::PlayerData>();
        p->set_level(level);
        p->set_cur_hp(hp);
        p->set_reading_article_id(reading);
        auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        auto c = std::make_shared<SprotoType::CharacterData>();
        c->set_id(1);
        c->set_state(1);
        // Fixed for all tests: a chapter that needs RP 60 is out of reach, and one that needs 50
        // or less is not held back by RP.
        c->set_rp(50);
        c->set_last_readed_arrt_id(lastRead);
        chars->push_back(c);
        p->set_characters(chars);
        player->playerInfo = p;
    }
    // Writes three things that belong together for each chapter: the table row, the article file
    // the reader loads and the player's record. Rows and records replace those of an earlier call
    // completely.
    void SetChapters(const std::vector<Chapter>& chapters) {
        std::string rows;
        std::vector<std::shared_ptr<SprotoType::ArticleData>> held;
        for (const Chapter& c : chapters) {
            rows += (rows.empty() ? "" : ",") + fmt::format(R"({{"id":{},"articleID":{},"chr":1,"type":{},"chp":{},"lastID":{},)"
                                                            R"("needTaskLevel":{},"needRP":{},"needTheme":{},"needHp":{},"needHp2":{},)"
                                                            R"("includeDS":"{}","cardName":"卡{}","timeString":"t{}","rare":1,"isNowVersion":true}})",
                                                            c.id, c.id, c.type, c.chp, c.lastID, c.needTaskLevel, c.needRP, c.needTheme, c.needHp,
                                                            c.needHp2, c.includeDS, c.id, c.id);
            // Each chapter has an article to read (the reader refuses a card without one).
            testkit::WriteContent(world, fmt::format("Data/Article/1/{}.json", c.id),
                                  fmt::format(R"({{"Id":{},"BlockNodes":[{{"ID":0,"text":"t","linkPort":[{{"outBlock":-1,"outEnding":1}}]}}],)"
                                              R"("EndingNodes":[{{"ID":1,"docId":0}}]}})",
                                              c.id));
            // Skips only the record; the row and the article are written by now, so the chapter
            // exists and the player simply holds nothing on it.
            if (c.state == -2) continue;
            auto r = std::make_shared<SprotoType::ArticleData>();
            r->set_id(c.id);
            r->set_state(c.state);
            r->set_progress(c.progress);
            held.push_back(r);
        }
        // The table is written before the reset, so the next lookup reads the new rows and not
        // ones cached from an earlier call. Take a Row again after each SetChapters.
        WriteTable("ArticleAttrTable", rows);
        TableRegistry::ResetAll();
        ProxyManager::GetProxy<ArticleProxy>()->ArticleData = std::make_shared<decltype(held)>(held);
    }
    // Three now chapters: 1 read, 2 new, 3 new.
    void ThreeNow(int progress2 = 0) {
        // The chapters are chained by lastID. progress2 changes the record of 3102 alone and
        // leaves its state at 0, which lets a test vary what entering costs without marking the
        // chapter as read.
        SetChapters({{.id = 3101, .chp = 1, .includeDS = "901;902", .state = 1, .progress = 100},
                     {.id = 3102, .chp = 2, .lastID = 3101, .progress = progress2},
                     {.id = 3103, .chp = 3, .lastID = 3102}});
    }
    // Opens the page for character 1, the owner of the rows SetChapters writes. Only chapters of
    // the given type get items, so type has to match theirs. The two frames let the page finish
    // showing and let a jump select its chapter.
    DeepDivingChapterPanel* Open(int type = 1, int jumpId = -1) {
        auto data = std::make_shared<DeepDivingChapterPanelData>();
        data->charEnum = 1;
        data->type = type;
        data->jumpId = jumpId;
        auto* page = UIMgr::OpenPanel<DeepDivingChapterPanel>(UILevel::Level1, data, false);
        world.StepFrames(2);
        return page;
    }
    // The lookup's result is dereferenced unchecked, so the id must be one of the chapters last
    // set.
    static const ArticleAttr& Row(int id) { return *ArticleAttrModel::Instance().GetArticleAttrById(id); }
    // A null object counts as not shown, so an EXPECT_FALSE on this also passes when the part does
    // not exist at all.
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Adds to the list and replaces nothing; a test that runs several cases has to clear the list
    // between them. State 0 is a dialogue still open.
    void SetDialogue(int id, int state) {
        auto d = std::make_shared<SprotoType::DialogData>();
        d->set_id(id);
        d->set_state(state);
        ProxyManager::GetProxy<DialogueProxy>()->dialogDatasList->push_back(d);
    }
    // Answers the message box on screen, if any; false when none is up.
    bool Answer(bool ok, std::string* text = nullptr) {
        // A box may come up only in the frames after the call that asks for it. The frames after
        // the answer let the next check run, so boxes in a row can be answered by calling this
        // again.
        world.StepFrames(2);
        MessageBox* box = MessageBox::Current();
        // The current box may be one that is already hidden; that counts as no box.
        if (!box || !box->gameObject()->activeInHierarchy()) return false;
        // Taken before the answer, while the box still holds the content it was shown with.
        if (text) *text = box->current().mContentTxt;
        ok ? box->OnOK() : box->OnCancel();
        world.StepFrames(2);
        return true;
    }
};

// Walks both sides of each price: 3101 has been read and costs 2, so energy 2 passes and 1 does
// not; 3102 is unread and costs 5, so 5 passes and 4 does not. With 3102 in reading, even energy 0
// is enough.
TEST_F(DeepDivingChapterPanelTest, TheReadCheckChargesByRecordAndNeverBlocksTheChapterInReading) {
    SetChapters({{.id = 3101, .needHp = 5, .needHp2 = 2, .state = 1},
                 {.id = 3102, .lastID = 3101, .needHp = 5, .needHp2 = 2, .state = 0}});
    struct Case {
        const char* name;
        int hp;
        int reading;
        int chapter;
        bool blocked;
    };
    for (const Case& c : {Case{"a complete chapter costs needHp2", 2, 0, 3101, false},
                          Case{"one less is too little", 1, 0, 3101, true},
                          Case{"an unread one costs needHp", 4, 0, 3102, true},
                          Case{"needHp is enough", 5, 0, 3102, false},
                          Case{"the chapter in reading is never blocked", 0, 3102, 3102, false}}) {
        SCOPED_TRACE(c.name);
        SetPlayer(10, c.hp, c.reading);
        DeepDivingChapterPanel* page = Open();
        ASSERT_NE(page, nullptr);
        // Asked straight from the row, with no chapter tapped. The energy is judged all the same,
        // while the check for another chapter in reading needs a selection.
        const auto errors = page->CheckReadCondition(Row(c.chapter));
        EXPECT_EQ(DeepDivingChapterPanel::Has(errors, Error::HP_NOT_ENOUGH), c.blocked);
        EXPECT_FALSE(DeepDivingChapterPanel::Has(errors, Error::HAS_READING_ARTICLE)) << "nothing selected yet";
        // Each case gets a page of its own, opened after its player was set; the frames let the
        // closed one go before the next opens.
        UIMgr::ClosePanel("DeepDivingChapterPanel");
        world.StepFrames(2);
    }
}

// The detail says what entering costs, as the read check counts it; nothing where entering is free.
TEST_F(DeepDivingChapterPanelTest, TheDetailShowsTheEnergyEnteringCostsAndTheScanBonusTakesATapOfItsOwn) {
    // All six prices differ, so a cost taken from the wrong chapter or the wrong column would show
    // up in the text.
    SetChapters({{.id = 3101, .needHp = 5, .needHp2 = 2, .state = 1, .progress = 55},
                 {.id = 3102, .chp = 2, .lastID = 3101, .needHp = 6, .needHp2 = 3},
                 {.id = 3103, .chp = 3, .lastID = 3102, .needHp = 7, .needHp2 = 4, .state = 1, .progress = 100}});
    const struct {
        const char* name;
        // Index into items(), which is in chapter order: 0 is chapter 3101.
        std::size_t item;
        int reading;
        const char* cost;  // null: no line
    } cases[] = {
        {"a complete chapter read again: needHp2", 0, 0, "消耗2点体力"},
        {"a new chapter: needHp", 1, 0, "消耗6点体力"},
        {"the chapter in reading goes on free", 1, 3102, nullptr},
        {"a chapter collected to the full is looked back on free", 2, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlayer(10, 100, c.reading);
        DeepDivingChapterPanel* page = Open();
        ASSERT_NE(page, nullptr);
        // Calls the button's handler directly, so neither the fade nor the place of the item on
        // the screen matters. The cost line is filled in by this call, before the camera's flight
        // ends.
        page->items()[c.item]->button->onClick.Invoke();
        Engine::Text* cost = page->detailView()->cost.Get();
        ASSERT_NE(cost, nullptr);
        // Asks for the line's own switch and not for its visibility on the screen, because no time
        // has passed since the tap and the detail around it may not be up yet.
        EXPECT_EQ(cost->gameObject()->activeSelf(), c.cost != nullptr);
        if (c.cost) EXPECT_EQ(cost->text(), c.cost);
        UIMgr::ClosePanel("DeepDivingChapterPanel");
        world.StepFrames(2);
    }

    // With a scan bonus held the tick is on; a tap on its button (not on the tick over it) turns
    // it off, and the reader is entered without it.
    SetPlayer(10, 100);
    // Set after SetPlayer, which would drop it, and before Open.
    player->playerInfo->set_had_scan_buff(1);
    DeepDivingChapterPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // Real clicks follow further down, so the fade-in has to be over first; the longer step after
    // the tap covers the flight to the detail.
    world.Step(1.1);
    page->items()[1]->button->onClick.Invoke();
    world.Step(5);
    ASSERT_TRUE(Shown(page->detailArea()));
    ASSERT_TRUE(page->detailView()->UseScanBuff());
    ASSERT_TRUE(world.Click(page->detailView()->use_scan_buff->gameObject()));
    world.StepFrames(2);
    EXPECT_FALSE(page->detailView()->UseScanBuff());
    ASSERT_TRUE(world.Click(page->detailView()->use_scan_buff->gameObject()));
    world.StepFrames(2);
    EXPECT_TRUE(page->detailView()->UseScanBuff()) << "and on again";
}

// The page shows the ancient kind, so only 3103 gets an item; 3102 is a now chapter and is checked
// through its row alone.
TEST_F(DeepDivingChapterPanelTest, LevelRPAndAnOpenDialogueOfTheLastChapterEnterTheCheck) {
    SetChapters({{.id = 3101, .includeDS = "901;902;903", .state = 1, .progress = 100},
                 {.id = 3102, .lastID = 3101, .needTaskLevel = 20, .needRP = 60},
                 {.id = 3103, .type = 2, .lastID = 3101}});
    // 3101 is the last read chapter, so its three dialogues are the ones looked at: 901 is at
    // state 1, while 902 and 903 are open.
    SetPlayer(10, 100, 0, 3101);
    SetDialogue(901, 1);
    SetDialogue(902, 0);
    SetDialogue(903, 0);
    DeepDivingChapterPanel* page = Open(2);
    ASSERT_NE(page, nullptr);
    // The whole list is compared, which fixes the order, level before RP. It also shows that the
    // two open dialogues are not reported while no chapter is selected.
    EXPECT_EQ(page->CheckReadCondition(Row(3102)), (DeepDivingChapterPanel::Errors{Error::LEVEL_NOT_ENOUGH, Error::RP_NOT_ENOUGH}));
    // With chapter 3 selected (its detail opened), the last chapter's open dialogues count once.
    ASSERT_EQ(page->items().size(), 1u);
    page->items()[0]->button->onClick.Invoke();
    ASSERT_NE(page->selectedArticle(), nullptr);
    EXPECT_EQ(page->CheckReadCondition(Row(3103)), DeepDivingChapterPanel::Errors{Error::HAS_UNCOMPLETE_MESSAGE});
}

// A character who has read no chapter yet has no last chapter whose dialogues could be open:
// the check asks for none (and logs no missing chapter 0).
TEST_F(DeepDivingChapterPanelTest, BeforeAnyChapterWasReadTheCheckAsksForNoLastChapter) {
    SetChapters({{.id = 3101, .includeDS = "901", .state = 1, .progress = 100}});
    // Last read chapter 0. The dialogue named in 3101's row must then play no part, although 3101
    // itself has been read and is the one selected.
    SetPlayer(10, 100, 0, 0);
    DeepDivingChapterPanel* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->items().size(), 1u);
    page->items()[0]->button->onClick.Invoke();
    ASSERT_NE(page->selectedArticle(), nullptr);
    // Cleared after the opening and the tap, so only what the check itself logs can fail the next
    // expectation.
    Engine::Log::ClearCaptured();
    EXPECT_EQ(page->CheckReadCondition(Row(3101)), DeepDivingChapterPanel::Errors{});
    EXPECT_FALSE(Engine::Log::CapturedContains("not find")) << "no chapter 0 is looked up";
}

TEST_F(DeepDivingChapterPanelTest, TheMapHoldsAnItemPerChapterAndEndsAtTheFirstLockedOne) {
    // 750 x 1334: H = 1334, one step = 950 x 750 / 1334.
    const float step = 950.f * 750.f / 1334.f;
    struct Case {
        const char* name;
        std::vector<Chapter> chapters;
        int items;            // made, the locked one included
        int shown;            // of them on the map
        bool lastGreyLocked;  // the last item is the grey locked chapter
    };
    // Building stops at the first locked chapter, which still gets an item; those after it get
    // none. It is shown grey if it is the first chapter or follows a complete one, and hidden
    // after an unfinished one, so the last case makes two items and shows one.
    const std::vector<Case> cases = {
        {"three now chapters", {{.id = 3101, .state = 1, .progress = 100}, {.id = 3102, .chp = 2, .lastID = 3101}, {.id = 3103, .chp = 3, .lastID = 3102}}, 3, 3, false},
        {"none", {}, 0, 0, false},
        {"the first locked by level: grey with its lines", {{.id = 3101, .needTaskLevel = 20}, {.id = 3102, .chp = 2, .lastID = 3101}}, 1, 1, true},
        {"locked after a complete chapter: grey", {{.id = 3101, .state = 1, .progress = 100}, {.id = 3102, .chp = 2, .lastID = 3101, .needTaskLevel = 20}}, 2, 2, true},
        {"locked after an unfinished chapter: hidden but counted", {{.id = 3101}, {.id = 3102, .chp = 2, .lastID = 3101, .needTaskLevel = 20}, {.id = 3103, .chp = 3, .lastID = 3102}}, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetChapters(c.chapters);
        DeepDivingChapterPanel* page = Open();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(static_cast<int>(page->items().size()), c.items);
        int shown = 0;
        for (const auto& item : page->items()) shown += Shown(item->gameObject()) ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
        // One screen plus a step for each item after the first: three items give 1334 + 2 x 534.1
        // = 2402.2. A hidden item counts too, and with no item the height drops to 799.9, less
        // than the screen.
        EXPECT_NEAR(page->chapterContent()->sizeDelta().y, 1334.f + static_cast<float>(c.items - 1) * step, 0.05f);
        if (c.lastGreyLocked) {
            ChapterItemControl* last = page->items().back().Get();
            // The locked item carries no chapter row, which is how ForceOnChapter passes it over.
            EXPECT_EQ(last->data, nullptr);
            EXPECT_EQ(last->name->text(), "未解锁");
            // Each unmet condition adds a line with its own line break, hence the break after a
            // single one.
            EXPECT_EQ(last->info->text(), "等级20/10\n");
            EXPECT_EQ(last->bg->sprite(), "Diving_img_bg02_gray");
        }
        UIMgr::ClosePanel("DeepDivingChapterPanel");
        world.StepFrames(2);
    }
    // A case the tables do not know locks the chapter but gives no line.
    SetChapters({{.id = 3101, .needTheme = 999}});
    DeepDivingChapterPanel* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->items().size(), 1u);
    EXPECT_EQ(page->items()[0]->name->text(), "未解锁");
    EXPECT_EQ(page->items()[0]->info->text(), "");
    UIMgr::ClosePanel("DeepDivingChapterPanel");
    world.StepFrames(2);
    // The ancient background holds two spheres: a third chapter gets no item (logged).
    SetChapters({{.id = 3101, .type = 2, .state = 1, .progress = 100}, {.id = 3102, .type = 2, .chp = 2, .lastID = 3101, .state = 1},
                 {.id = 3103, .type = 2, .chp = 3, .lastID = 3102}});
    page = Open(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->items().size(), 2u);
    EXPECT_EQ(LogCount("no sphere for chapter 3103"), 1);
    UIMgr::ClosePanel("DeepDivingChapterPanel");
    world.StepFrames(2);

    SetChapters(cases[0].chapters);
    page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->chapterContent()->sizeDelta().y, 2402.2f, 0.1f);
    // The height less one screen, 1068.2, is two steps: the map stands at the third and latest
    // chapter.
    EXPECT_NEAR(page->chapterContent()->anchoredPosition().y, 2402.2f - 1334.f, 0.1f) << "the map opens at its end";
    // Chapter 1 takes its numeral from text 141, which goes into "第{0}章", and the card name
    // follows after a space.
    EXPECT_EQ(page->items()[0]->name->text(), "第一章 卡3101");
    EXPECT_EQ(page->items()[0]->icon->sprite(), "Diving_img_perfectpassed");
    EXPECT_TRUE(Shown(page->items()[1]->hint->gameObject())) << "an unread chapter is new";
}

// Neither way in touches the screen: the jump comes with the open data, ForceOnChapter is called
// on the open page. 3103 needs level 20 and follows the unfinished 3102, so its item is hidden,
// and 3104 lies beyond it.
TEST_F(DeepDivingChapterPanelTest, AJumpOpensItsDetailAtOnceAndForceOnChapterTapsOnlyAnItemWithTheChapter) {
    SetChapters({{.id = 3101, .state = 1, .progress = 100}, {.id = 3102, .chp = 2, .lastID = 3101},
                 {.id = 3103, .chp = 3, .lastID = 3102, .needTaskLevel = 20}, {.id = 3104, .chp = 4, .lastID = 3103}});
    DeepDivingChapterPanel* page = Open(1, 3102);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->selectedArticle(), nullptr);
    EXPECT_EQ(page->selectedArticle()->id, 3102);
    UIMgr::ClosePanel("DeepDivingChapterPanel");
    world.StepFrames(2);

    // A new page without a jump, so that nothing is selected when ForceOnChapter is tried.
    page = Open();
    ASSERT_NE(page, nullptr);
    // The locked item (3103) is hidden here and 3104 has none: neither opens anything.
    for (int id : {3103, 3104}) {
        page->ForceOnChapter(Row(id));
        EXPECT_EQ(page->selectedArticle(), nullptr) << id;
    }
    page->ForceOnChapter(Row(3101));
    // The selection is made by the tap itself; the detail area is up only once the flight has
    // ended, hence the step before the last check.
    ASSERT_NE(page->selectedArticle(), nullptr);
    EXPECT_EQ(page->selectedArticle()->id, 3101);
    world.Step(5);
    EXPECT_TRUE(Shown(page->detailArea())) << "the flight ends with the detail open";
}

TEST_F(DeepDivingChapterPanelTest, EnteringPassesTheChecksInOrderBeforeTheReaderOpens) {
    std::vector<int> readerOpens;
    // 3102 is read with a locked row after it; the detail is opened as a tap opens it.
    struct Flow {
        const char* name;
        int hp;
        // Progress of 3102, the chapter entered in each flow; 99 and 100 lie on either side of
        // free entry.
        int progress2;
        int reading;
        int lastRead;
        // One answer for each box expected, true for the confirm button. An empty list means no
        // box may appear.
        std::vector<bool> answers;  // the boxes answered in turn
        bool recoverOpens;
        bool readerOpens;
    };
    // In the last three flows 3101 is in reading while 3102 is entered, which asks for a
    // confirmation. The open dialogue asks for a second one only where 3101 is also the last read
    // chapter. A refusal ends the way in, so the last flow sees one box.
    for (const Flow& f : {Flow{"enough energy: straight in", 100, 0, 0, 0, {}, false, true},
                          Flow{"progress 99 and too little energy: the energy pop-up", 0, 99, 0, 0, {}, true, false},
                          Flow{"progress 100 enters without the energy check", 0, 100, 0, 0, {}, false, true},
                          Flow{"another chapter in reading and an open dialogue: two boxes", 100, 0, 3101, 3101, {true, true}, false, true},
                          Flow{"the second box refused: no reader", 100, 0, 3101, 3101, {true, false}, false, false},
                          Flow{"another chapter in reading refused", 100, 0, 3101, 0, {false}, false, false}}) {
        SCOPED_TRACE(f.name);
        ThreeNow(f.progress2);
        SetPlayer(10, f.hp, f.reading, f.lastRead);
        // The proxy keeps its list from flow to flow and SetDialogue only adds, so without this
        // the dialogues would pile up.
        ProxyManager::GetProxy<DialogueProxy>()->dialogDatasList->clear();
        // Open in each flow, but it counts only where lastRead is 3101, whose row names it.
        SetDialogue(901, 0);
        DeepDivingChapterPanel* page = Open();
        ASSERT_NE(page, nullptr);
        page->items()[1]->button->onClick.Invoke();
        // Called right after the tap: entering needs the selection, not the end of the flight.
        page->EnterDeepDiving();
        for (bool ok : f.answers) EXPECT_TRUE(Answer(ok));
        // Doubles as the wait for the reader or the energy pop-up, because Answer steps two frames
        // before it finds no box.
        EXPECT_FALSE(Answer(true)) << "no further box";
        EXPECT_EQ(UIMgr::GetPanel("RecoverPowerPanel") != nullptr, f.recoverOpens);
        EXPECT_EQ(UIMgr::GetPanel("DreamArticlePanel") != nullptr, f.readerOpens);
        // Which of these are open depends on the flow. All must be gone before the next one, or
        // its GetPanel checks would find a leftover.
        for (const char* screen : {"RecoverPowerPanel", "DreamArticlePanel", "DeepDivingChapterPanel"})
            if (UIMgr::GetPanel(screen)) UIMgr::ClosePanel(screen);
        world.StepFrames(3);
    }
    // A chapter out of reach by now: the box, and the detail closes.
    SetChapters({{.id = 3101, .needTaskLevel = 5}});
    DeepDivingChapterPanel* page = Open();
    ASSERT_NE(page, nullptr);
    page->items()[0]->button->onClick.Invoke();
    world.Step(5);
    ASSERT_TRUE(Shown(page->detailArea()));
    // The page was built at level 10, where 3101 was open; at level 2 the need of 5 is no longer
    // met. The conditions are judged again on entering, against the player as he is then.
    SetPlayer(2, 100);
    page->EnterDeepDiving();
    std::string text;
    EXPECT_TRUE(Answer(true, &text));
    EXPECT_EQ(text, "未达到解锁条件");
    world.Step(2);
    EXPECT_FALSE(Shown(page->detailArea()));
    EXPECT_EQ(UIMgr::GetPanel("DreamArticlePanel"), nullptr);
}

// Goes by real clicks and a drag on the screen where other tests call the handlers, so it also
// covers what lies over the buttons and whether they are on the screen.
TEST_F(DeepDivingChapterPanelTest, AfterTheFadeInTapsReachTheChapterTheDetailsStartAndTheCover) {
    ThreeNow();
    DeepDivingChapterPanel* page = Open();
    ASSERT_NE(page, nullptr);
    Engine::GameObject* chapter = page->items()[1]->button->gameObject();
    Engine::GameObject* black = Engine::FindChild(page->gameObject(), "black");
    ASSERT_TRUE(Shown(black)) << "the map fades in from black";
    world.Step(1.1);
    EXPECT_FALSE(Shown(black)) << "and the faded cover goes";
    // The map opens on the latest chapter; the one before lies above the screen's top, and a
    // finger drags the map down by a chapter's step to bring it in.
    Engine::Vector2 latest;
    ASSERT_TRUE(world.ScreenPointOf(page->items()[2]->button->gameObject(), latest));
    // Screen y grows upwards, so 300 less is a pull downwards. The step after it lets the map come
    // to rest before the tap.
    world.Drag(latest, Engine::Vector2{latest.x, latest.y - 300}, 20);
    world.Step(2);
    ASSERT_TRUE(world.Click(chapter));
    world.Step(5);
    ASSERT_TRUE(Shown(page->detailArea()));
    ASSERT_NE(page->selectedArticle(), nullptr);
    EXPECT_EQ(page->selectedArticle()->id, 3102);

    // The cover behind the detail closes it; opened again, its start button opens the reader.
    ASSERT_TRUE(world.Click(Engine::FindChild(page->gameObject(), "cover")));
    world.Step(2);
    EXPECT_FALSE(Shown(page->detailArea()));
    // Works without another drag: closing the detail leaves the same chapter within reach.
    ASSERT_TRUE(world.Click(chapter));
    world.Step(5);
    ASSERT_TRUE(Shown(page->detailArea()));
    ASSERT_TRUE(world.Click(page->detailView()->ok->gameObject()));
    world.StepFrames(3);
    EXPECT_NE(UIMgr::GetPanel("DreamArticlePanel"), nullptr);
}

TEST_F(DeepDivingChapterPanelTest, EachChaptersItemFollowsItsSphereToTheMiddleOfTheScreenAsTheMapScrolls) {
    ThreeNow();
    DeepDivingChapterPanel* page = Open();
    ASSERT_NE(page, nullptr);
    world.Step(1.1);  // the fade-in
    auto* scroll = Engine::Find<Engine::ScrollRect>(page->gameObject(), "scroll");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(page->items().size(), 3u);
    // The map opens at its end; scrolled back one chapter at a time, each chapter's sphere and
    // the button following it come to the screen's middle, where a finger taps them.
    for (int i = 2; i >= 0; --i) {
        SCOPED_TRACE(i);
        // 1 is the top of the map and 0 its end. With three chapters, i = 2 gives 0, i = 1 gives
        // 0.5 and i = 0 gives 1, one chapter's step each time.
        scroll->SetVerticalNormalizedPosition(static_cast<float>(2 - i) / 2.f);
        world.StepFrames(2);
        Engine::GameObject* button = page->items()[static_cast<std::size_t>(i)]->button->gameObject();
        Engine::Vector2 at;
        ASSERT_TRUE(testkit::TestWorld::ScreenPointOf(button, at));
        // Half of the screen height of 1334, give or take two pixels. Across the screen the button
        // only has to be inside, since it follows its sphere and not the centre line.
        EXPECT_NEAR(at.y, 667.f, 2.f);
        EXPECT_GT(at.x, 0.f);
        EXPECT_LT(at.x, 750.f);
        Engine::GameObject* hit = world.HitAt(button);
        ASSERT_NE(hit, nullptr);
        // The touch may land on a part inside the button, which serves as well as the button
        // itself.
        EXPECT_TRUE(hit == button || hit->transform()->IsChildOf(button->transform())) << hit->name();
    }
}

// A locked chapter can still be tapped and opens the detail, but without a selection there is
// nothing to enter.
TEST_F(DeepDivingChapterPanelTest, ALockedDetailListsTheUnmetConditions) {
    SetChapters({{.id = 3101, .needTaskLevel = 20}});
    DeepDivingChapterPanel* page = Open();
    ASSERT_NE(page, nullptr);
    page->items()[0]->button->onClick.Invoke();
    world.Step(5);
    EXPECT_EQ(page->selectedArticle(), nullptr) << "a locked detail selects nothing";
    // Unlike the line on the map item, this one ends without a line break. The unmet conditions
    // fill the texts from the first on, and those left over are hidden.
    EXPECT_EQ(page->condition(1)->text(), "等级20/10");
    EXPECT_TRUE(Shown(page->condition(1)->gameObject()));
    EXPECT_FALSE(Shown(page->condition(2)->gameObject()));
    EXPECT_FALSE(Shown(page->condition(3)->gameObject()));
    EXPECT_TRUE(Shown(page->detailView()->locked->gameObject()));
    EXPECT_FALSE(Shown(page->detailView()->unlock->gameObject()));
}

TEST_F(DeepDivingChapterPanelTest, TheEntryOpensTheKindAndSelectsTheCardOrTheJumpsChapter) {
    ThreeNow();
    struct Case {
        const char* name;
        // In order: character, kind, card id, chapter to jump to, with -1 for none of the last
        // two, as OpenChapters takes them.
        OpenDeepDivingChapters open;
        int selected;  // the chapter whose detail is open, 0 for none
    };
    for (const Case& c : {Case{"the loading screen", {1, 1, -1, -1}, 0}, Case{"the jump hub", {1, 1, -1, 3102}, 3102},
                          Case{"the card detail", {1, 1, 3101, -1}, 3101}}) {
        SCOPED_TRACE(c.name);
        // Goes through the entry other features use and not through OpenChapters directly, so the
        // link between the two is tested as well.
        ASSERT_TRUE(Ports::Call(c.open));
        world.StepFrames(2);
        auto* page = UIMgr::GetPanel<DeepDivingChapterPanel>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->items().size(), 3u) << "the now chapters";
        EXPECT_EQ(page->selectedArticle() ? page->selectedArticle()->id : 0, c.selected);
        UIMgr::ClosePanel("DeepDivingChapterPanel");
        world.StepFrames(2);
    }
}

TEST_F(DeepDivingChapterPanelTest, ThePagePlaysTheMusicOfItsCharacterKindAndTheLevel) {
    // A single row, for level 10. Each column has a number of its own, so a mix-up of character or
    // kind shows in the result.
    WriteTable("TaskLevelTable", R"({"id":10,"level":10,"DiveBgmChr1":1101,"DiveBgmChr2":1102,"DiveBgmChr3":1103,)"
                                 R"("DiveBgmChr4":1104,"DiveOldBgmChr1":1111,"DiveOldBgmChr2":1112,"DiveOldBgmChr3":1113,)"
                                 R"("DiveOldBgmChr4":1114})");
    WriteTable("SoundTable", R"({"id":1006,"type":1,"resName":"bgm_people"},{"id":1101,"type":1,"resName":"bgm_dive_1"})");
    TableRegistry::ResetAll();
    struct Case {
        int chr, type, level, music;
    };
    // The zeros come from a character outside 1 to 4, an unknown kind and level 11, which has no
    // row. Character 0 gets none even on the people page, so the character counts before the fixed
    // people music.
    for (const Case& c : {Case{1, 1, 10, 1101}, Case{4, 1, 10, 1104}, Case{2, 2, 10, 1112}, Case{3, 3, 10, 1006},
                          Case{5, 1, 10, 0}, Case{0, 3, 10, 0}, Case{1, 4, 10, 0}, Case{1, 1, 11, 0}}) {
        SCOPED_TRACE(testing::Message() << c.chr << "/" << c.type << "/" << c.level);
        EXPECT_EQ(DeepDivingChapterPanel::MusicFor(c.chr, c.type, c.level), c.music);
    }

    AudioManager::RegisterManager();
    // A failed ASSERT leaves the test body at once; the destructor takes the manager out again on
    // that way too, so later tests do not find it.
    struct Unregister {
        ~Unregister() { ManagerRegistry::Unregister(ManagerId::AudioManager); }
    } unregister;
    ThreeNow();
    ASSERT_NE(Open(), nullptr);  // character 1, now, level 10
    ASSERT_NE(AudioManager::Instance(), nullptr);
    // Character 1, the now kind and level 10 lead to column DiveBgmChr1, so opening the page alone
    // must have started 1101.
    EXPECT_EQ(AudioManager::Instance()->currentBgm(), 1101);
}

}  // namespace
}  // namespace Norvane
