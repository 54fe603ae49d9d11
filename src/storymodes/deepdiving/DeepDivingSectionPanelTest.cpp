// The deep diving section page and its loading screen: which characters and sections are open,
// what a tap on each does, the secret card, and the loading screen's fixed timing.
#include "storymodes/detective/DetectiveTestSupport.h"

#include "articles/ArticlesFeature.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/MainRedPointData.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/deepdiving/DeepDivingChapterPanel.h"
#include "storymodes/deepdiving/DeepDivingChapterPanelData.h"
#include "storymodes/deepdiving/DeepDivingLoadingPanel.h"
#include "storymodes/deepdiving/DeepDivingSectionPanel.h"
#include "storymodes/deepdiving/DeepDivingSectionRoleView.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UGUIHelper.h"

#include <gtest/gtest.h>

#include <optional>

namespace Norvane {
namespace {

using namespace detectivetest;

// Drives the page through its real buttons with four story cards and a player record made by
// SetPlayer. SetPlayer has to come before Open, because the page reads the characters' locks and
// the secret card only while it is being built.
class DeepDivingSectionPanelTest : public DetectiveTest {
protected:
    void InstallFeatures() override {
        DetectiveTest::InstallFeatures();
        ArticlesFeature::Install();
    }
    void SetUp() override {
        DetectiveTest::SetUp();
        for (const char* screen : {"DeepDivingSectionPanel", "DeepDivingLoadingPanel", "DeepDivingChapterPanel"})
            CopyShipped(std::string("Blueprints/UI/") + screen + ".json");
        // Holds just the texts these tests reach: 141 and 142 are the numerals put into 271, and
        // 7520 is the ancient section's refusal for character 1.
        WriteTable("DocTable", R"({"id":115,"content":"未解锁"},{"id":138,"content":"未开启"},)"
                               R"({"id":141,"content":"一"},{"id":142,"content":"二"},{"id":271,"content":"第{0}章"},)"
                               R"({"id":7520,"content":"往昔1"},{"id":7524,"content":"人物"})");
        // 1022 is the level that opens the ancient section, here 5; 1082 names card 3101 as the
        // secret one.
        WriteTable("ConstDataTable", R"({"id":1022,"type":1,"valueInt":5},{"id":1082,"type":1,"valueInt":3101})");
        // Cards 3001 to 3003 give character 1 one chapter in each section. The secret card 3101
        // shares character and type with 3001 and has a higher chapter, 9 against 2.
        WriteTable("ArticleAttrTable", R"({"id":3001,"chr":1,"type":1,"chp":2,"cardName":"初遇","picName":"c1","isNowVersion":true},)"
                                       R"({"id":3002,"chr":1,"type":2,"chp":1,"cardName":"古卷","picName":"c2","isNowVersion":true},)"
                                       R"({"id":3003,"chr":1,"type":3,"chp":1,"cardName":"旁人","picName":"c3","isNowVersion":true},)"
                                       R"({"id":3101,"chr":1,"type":1,"chp":9,"cardName":"秘","picName":"s","isNowVersion":true})");
    }
    // Character 1 open (with the given branch state), 2 locked, 3 and 4 not held.
    void SetPlayer(int level, int branchState, int secretState = -2) {
        auto p = std::make_shared<SprotoType::PlayerData>();
        p->set_level(level);
        auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        for (int id : {1, 2}) {
            auto c = std::make_shared<SprotoType::CharacterData>();
            c->set_id(id);
            // A state of -1 makes character 2 held but locked, which differs from 3 and 4, for
            // whom there is no record. The page must treat both alike.
            c->set_state(id == 1 ? 1 : -1);
            c->set_branch_state(branchState);
            chars->push_back(c);
        }
        p->set_characters(chars);
        player->playerInfo = p;
        std::vector<std::shared_ptr<SprotoType::ArticleData>> held;
        for (int id : {3001, 3002, 3003, 3101}) {
            // -2 is a marker of this helper, not a state that is stored: the secret card is then
            // left out of the held cards altogether.
            if (id == 3101 && secretState == -2) continue;
            auto r = std::make_shared<SprotoType::ArticleData>();
            r->set_id(id);
            r->set_state(id == 3101 ? secretState : 0);
            held.push_back(r);
        }
        ProxyManager::GetProxy<ArticleProxy>()->ArticleData = std::make_shared<decltype(held)>(held);
    }
    DeepDivingSectionPanel* Open() {
        // Goes in through the helper that opens the page instead of calling OpenPanel here, so the
        // way in is tested too.
        UGUIHelper::HandleEnterDeepDiving();
        world.StepFrames(1);
        return UIMgr::GetPanel<DeepDivingSectionPanel>();
    }
    static bool Locked(DeepDivingSectionPanel* panel, int type) { return panel->section(type).locked->activeSelf(); }
    static std::string Info(DeepDivingSectionPanel* panel, int type) { return panel->section(type).info->text(); }

    // The three values that say which chapter page is open, comparable as a whole so that one
    // expectation covers them all.
    struct ChapterOpen {
        int chr, type, jump;
        bool operator==(const ChapterOpen&) const = default;
    };
    // The chapter page open now, by its open data.
    static std::optional<ChapterOpen> ChapterPage() {
        const auto* page = UIMgr::GetPanel<DeepDivingChapterPanel>();
        // A page without open data counts as no page, so the fields below can be read.
        if (!page || !page->data()) return std::nullopt;
        return ChapterOpen{page->data()->charEnum, page->data()->type, page->data()->jumpId};
    }
};

TEST_F(DeepDivingSectionPanelTest, OnlyHeldOpenCharactersCanBeChosen) {
    SetPlayer(10, 1);
    DeepDivingSectionPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (int chr = 1; chr <= 4; ++chr) {
        DeepDivingSectionRoleView* view = panel->roleView(chr);
        ASSERT_NE(view, nullptr);
        // Only character 1 is free of the lock; 2 fails on its state, 3 and 4 on the missing
        // record.
        EXPECT_EQ(view->locked->activeSelf(), chr != 1) << chr;
        EXPECT_EQ(view->character->color().r, chr == 1 ? 1.0f : 0.0f) << chr;
    }
    // Sections before a character is chosen do nothing.
    panel->section(1).button->onClick.Invoke();
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(UIMgr::GetPanel<DeepDivingLoadingPanel>(), nullptr);

    panel->roleView(1)->button->onClick.Invoke();
    // The last of the three sections is filled 5/12 s, about 0.42 s, after the tap, so half a
    // second covers them all.
    world.Step(0.5);
    EXPECT_EQ(panel->curCharacter(), 1);
    EXPECT_TRUE(panel->roleView(1)->selected->activeSelf());
    // Chapter 2 of card 3001: numeral 二 in 第{0}章, a line break, then the card's name.
    EXPECT_EQ(Info(panel, 1), "第二章\n初遇");
    // A locked character: a toast, the sections keep the chosen character's content.
    for (int chr : {2, 3}) {
        panel->roleView(chr)->button->onClick.Invoke();
        // Exactly one toast is expected in both passes, so Toasts must hand out only what has come
        // since it was last called.
        EXPECT_EQ(Toasts(), std::vector<std::string>{"未解锁"}) << chr;
        EXPECT_EQ(panel->curCharacter(), 1);
        EXPECT_EQ(Info(panel, 1), "第二章\n初遇");
    }
    ASSERT_TRUE(panel->redPointData.context);
    EXPECT_EQ(panel->redPointData.context->DivingChrId, 1);
}

TEST_F(DeepDivingSectionPanelTest, LockedSectionsSayWhyAndOpenOnesOpenTheLoadingScreen) {
    struct Case {
        int level, branchState;
        bool ancientLocked, peopleLocked;
    };
    // The two cases sit on either side of both limits: level 4 against 5 for the ancient section,
    // branch state 0 against 1 for the people section. The first section is open in both.
    for (const Case& c : {Case{4, 0, true, true}, Case{5, 1, false, false}}) {
        SetPlayer(c.level, c.branchState);
        DeepDivingSectionPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        panel->roleView(1)->button->onClick.Invoke();
        world.Step(0.5);
        EXPECT_FALSE(Locked(panel, 1));
        EXPECT_EQ(Locked(panel, 2), c.ancientLocked) << c.level;
        EXPECT_EQ(Locked(panel, 3), c.peopleLocked) << c.branchState;
        // Checked in the locked case as well, since this picture follows the character and not the
        // lock.
        EXPECT_EQ(panel->section(2).card->sprite(), "Textures/Texture/Diving/Diving_img_Checkpoint_character01");
        if (c.ancientLocked) {
            EXPECT_EQ(Info(panel, 2), "未开启");
            EXPECT_EQ(Info(panel, 3), "未开启");
            panel->section(2).button->onClick.Invoke();
            panel->section(3).button->onClick.Invoke();
            // The toasts come in the order of the taps: 7519 + 1 for the ancient section, then the
            // people text.
            EXPECT_EQ(Toasts(), (std::vector<std::string>{"往昔1", "人物"}));
            EXPECT_EQ(UIMgr::GetPanel<DeepDivingLoadingPanel>(), nullptr);
        } else {
            EXPECT_EQ(Info(panel, 2), "第一章\n古卷");
            EXPECT_EQ(Info(panel, 3), "旁人");
            panel->section(3).button->onClick.Invoke();
            world.StepFrames(1);
            EXPECT_NE(UIMgr::GetPanel<DeepDivingLoadingPanel>(), nullptr);
        }
        UIMgr::ClosePanel<DeepDivingSectionPanel>();
        // Three seconds outlast the loading screen opened by the second case, which is gone in
        // less than that.
        world.Step(3);
    }
}

TEST_F(DeepDivingSectionPanelTest, TheSecretButtonShowsWhileTheCardIsGrantedAndUnread) {
    // Granted and unread, already read, and not held at all; only the first may show the button.
    for (auto [state, shown] : {std::pair{0, true}, {1, false}, {-2, false}}) {
        SetPlayer(10, 1, state);
        DeepDivingSectionPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isSecretUnlock(), shown) << state;
        EXPECT_EQ(panel->secret()->gameObject()->activeSelf(), shown) << state;
        if (shown) {
            panel->roleView(1)->button->onClick.Invoke();
            // A little longer than the half-second fade, after which the button is switched off.
            world.Step(0.6);
            EXPECT_FALSE(panel->secret()->gameObject()->activeSelf());
        }
        UIMgr::ClosePanel<DeepDivingSectionPanel>();
        world.StepFrames(2);
    }
}

TEST_F(DeepDivingSectionPanelTest, TheLoadingScreenOpensTheChapterPageAtItsFixedTimes) {
    // The second row belongs to character 2, so for character 1 only type 1 has a text. The pass
    // with type 2 shows that the screen does not borrow another character's row and still runs on.
    WriteTable("DeepDivingTextTable", R"({"id":1,"chr":1,"type":1,"content":"潮水"},{"id":2,"chr":2,"type":1,"content":"x"})");
    SetPlayer(10, 1);
    for (auto [type, text] : {std::pair{1, "潮水"}, {2, ""}}) {
        // Closes the chapter page left by the pass before; otherwise the check that no page is
        // open at 2.1 s would fail in the second pass.
        UIMgr::ClosePanel("DeepDivingChapterPanel", false);
        world.StepFrames(2);
        auto data = std::make_shared<DeepDivingLoadingPanelData>();
        data->charEnum = 1;
        data->type = type;
        UIMgr::OpenPanel<DeepDivingLoadingPanel>(UILevel::Level2, data, {}, {}, false, false);
        // One frame with no time passing: the screen gets built while its clock stays at the
        // start, so the steps below can be added up from 0.
        world.StepFrames(1, 0.0);
        DeepDivingLoadingPanel* loading = UIMgr::GetPanel<DeepDivingLoadingPanel>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->contentText()->text(), text) << type;
        // The cover shows the screen's own render texture, compared by name.
        EXPECT_EQ(loading->cover()->texture(), loading->renderTexture()->name());
        world.Step(2.1);
        // Together with the next step this pins the opening of the chapter page between 2.1 s and
        // 2.2 s.
        EXPECT_FALSE(ChapterPage());
        world.Step(0.1);
        // Character and type are handed on unchanged; the test sets no jump, and the page receives
        // -1.
        EXPECT_EQ(ChapterPage(), (ChapterOpen{1, type, -1}));
        // The cover is already off once the page is there, although the loading screen itself
        // stays a while longer.
        EXPECT_FALSE(loading->cover()->gameObject()->activeSelf());
        world.Step(0.4);
        // At 2.6 s the loading screen is still open; by 2.8 s and three more frames it has closed,
        // and the chapter page must survive that.
        EXPECT_NE(UIMgr::GetPanel<DeepDivingLoadingPanel>(), nullptr);
        world.Step(0.2);
        world.StepFrames(3);
        EXPECT_EQ(UIMgr::GetPanel<DeepDivingLoadingPanel>(), nullptr) << type;
        EXPECT_EQ(ChapterPage(), (ChapterOpen{1, type, -1})) << "the page stays";
    }
}

}  // namespace
}  // namespace Norvane
