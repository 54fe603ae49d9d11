// The new-message top bar over the main screen, with the shipped content: pushed chats and new
// topics announced once, as one bar or one summary, a chat read before its turn dropped, every
// bar stopped when the contact list shows, nothing announced while a guide runs or while the
// top-bar switch is off.
#include "chat/contacts/MessageListPanel.h"
#include "chat/topbar/MessageTopBarPanel.h"

#include "chat/ChatTestSupport.h"
#include "chat/history/MessageRecordPanel.h"
#include "chat/topbar/ItemTypeMsg.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "figures/CharacterExtension.h"
#include "figures/FiguresFeature.h"
#include "tables/CharacterModel.h"
#include "mainscreen/MainscreenFeature.h"
#include "ui/resources/TableRegistry.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/StaticDataManager.h"
#include "tables/TexIconModel.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/atlas/AtlasTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

struct GuideStand final : GuideRunning {
    explicit GuideStand(std::function<bool()> answer) : answer(std::move(answer)) {}
    bool IsGuiding() override { return answer(); }
    std::function<bool()> answer;
};

class MessageTopBarPanelTest : public chattest::ChatNetTest {
protected:
    void SetUp() override {
        chattest::ChatNetTest::SetUp();
        std::filesystem::copy(NORVANE_CONTENT_DIR, world.contentPath(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        TableRegistry::ResetAll();  // the shipped tables in place of the fixture's
        FiguresFeature::Install();
        MainscreenFeature::Install();
        AtlasManager::Instance()->Init();
        SetPlayer({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
        proxy->LoadRecord();
        Ports::Stand<GuideRunning>(std::make_shared<GuideStand>([this] { return guiding; }));
        uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
            if (const TexIcon* row = TexIconModel::Instance().GetTexIconById(id)) return row->picName;
            return std::nullopt;
        });
        StaticDataManager::MsgTopBarStatus() = 1;
        UIMgr::OpenPanel("MainPanel", UILevel::Level1);
        world.Step(0.2);
        ASSERT_NE(UIMgr::GetPanel("MainPanel"), nullptr);
        bar = UIMgr::OpenPanel<MessageTopBarPanel>(UILevel::AlwayTop, nullptr, false);
        ASSERT_NE(bar, nullptr);
    }
    // Pushed chats of the shipped dialogues 1005 (character 1) and 1002 (character 2).
    void Push(std::vector<std::int64_t> uuids) {
        for (std::int64_t uuid : uuids)
            proxy->UpdateDialogueData(chattest::Dlg(uuid % 2 ? 1005 : 1002, 0, uuid % 2 ? 1 : 2, uuid));
        proxy->pushDialogs = std::move(uuids);
    }
    void Wait(double seconds) { world.Step(seconds, 0.05); }
    ItemTypeMsg* Single() { return bar->bar("itemTypeDlg1"); }
    ItemTypeMsg* Summary() { return bar->bar("itemTypeDlg2"); }

    MessageTopBarPanel* bar = nullptr;
    bool guiding = false;
};

TEST_F(MessageTopBarPanelTest, ThreePushedChatsGiveOneSummaryBarAnnouncedOnce) {
    Push({51, 53, 22});
    Wait(1.1);
    ASSERT_TRUE(Summary()->running());
    EXPECT_EQ(Summary()->desc()->text(), ItemTypeMsg::kManyMessages);
    EXPECT_FALSE(Single()->running());
    EXPECT_EQ(bar->targetAlpha, 1);
    EXPECT_TRUE(bar->msgWillShowLst.empty());
    Wait(0.6);
    EXPECT_TRUE(Summary()->takesTaps()) << "arrived";
    Wait(4);
    EXPECT_FALSE(Summary()->running());
    EXPECT_EQ(Summary()->y(), ItemTypeMsg::kHiddenY);
    EXPECT_EQ(bar->targetAlpha, 0);
    // The same chats again: nothing new.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string("MainPanel")});
    Wait(2);
    EXPECT_FALSE(Summary()->running());
    EXPECT_FALSE(Single()->running());
}

TEST_F(MessageTopBarPanelTest, WhileABarIsOutTheMaskLetsTapsThroughToTheMainScreen) {
    Push({51, 53, 22});
    Wait(1.6);
    ASSERT_TRUE(Summary()->takesTaps());
    ASSERT_GT(bar->bgmask()->color().a, 0.5f) << "the mask has faded in";
    for (const char* button : {"mail", "bag", "shop"}) {
        SCOPED_TRACE(button);
        Engine::Vector2 at;
        ASSERT_TRUE(world.ScreenPointOf(std::string("UIRoot/Canvas/Level1/MainPanel/") + button, at));
        const auto hits = Engine::EventSystem::RaycastAll(at);
        ASSERT_FALSE(hits.empty());
        std::string top;
        for (Engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent()) top = t->gameObject()->name() + "/" + top;
        EXPECT_EQ(top.find("MessageTopBarPanel"), std::string::npos) << top;
        EXPECT_NE(top.find("MainPanel"), std::string::npos) << top;
    }
}

TEST_F(MessageTopBarPanelTest, AChatReadBeforeItsTurnIsNotAnnounced) {
    guiding = true;  // held back while a guide runs
    Push({51});
    Wait(2);
    EXPECT_FALSE(Single()->running());
    EXPECT_TRUE(bar->msgWillShowLst.empty()) << "not even collected while a guide runs";
    // Read: the dialogue is marked read and the character holds its record.
    proxy->UpdateDialogueData(chattest::Dlg(1005, 1, 1, 51));
    proxy->RecordDialogue(1, NewRecord(1005, 51, 1));
    guiding = false;
    bar->NeedCheck = true;
    Wait(1.1);
    EXPECT_FALSE(Single()->running());
    EXPECT_TRUE(bar->msgWillShowLst.empty());
}

TEST_F(MessageTopBarPanelTest, TopicsOfTwoCharactersGiveOneSummaryAndTheContactListStopsIt) {
    proxy->UpdateDialogueData(chattest::Dlg(1003, 0, 3, 31));
    proxy->UpdateDialogueData(chattest::Dlg(1004, 0, 4, 41));
    Wait(1.1);
    ASSERT_TRUE(Summary()->running());
    EXPECT_EQ(Summary()->desc()->text(), ItemTypeMsg::kManyTopics);
    UIMgr::OpenPanel<MessageListPanel>(UILevel::Level1);
    EXPECT_FALSE(Summary()->running());
    EXPECT_EQ(Summary()->y(), ItemTypeMsg::kHiddenY);
    EXPECT_FALSE(Summary()->takesTaps());
    EXPECT_EQ(bar->targetAlpha, 0);
}

TEST_F(MessageTopBarPanelTest, OneTopicGivesASingleBarWithTheCharactersHead) {
    proxy->UpdateDialogueData(chattest::Dlg(1003, 0, 3, 31));
    Wait(1.1);
    ASSERT_TRUE(Single()->running());
    EXPECT_EQ(Single()->desc()->text(), ItemTypeMsg::kSingleTopic);
    const Character* chr = CharacterModel::Instance().GetCharacterById(3);
    ASSERT_NE(chr, nullptr);
    auto head = CharacterExtension::GetCharIcon(*chr);
    ASSERT_TRUE(head);
    EXPECT_EQ(Single()->head()->sprite(), head->name);
    // A tap opens the contact list and sends the bar away.
    Single()->OnClick();
    Wait(0.6);
    EXPECT_NE(UIMgr::GetPanel("MessageListPanel"), nullptr);
    EXPECT_FALSE(Single()->running());
    EXPECT_EQ(bar->targetAlpha, 0);
}

TEST_F(MessageTopBarPanelTest, OnlyTheArrivedBarTakesTapsAndAScreenOverTheMainScreenSendsItAway) {
    Engine::Screen::SetResolution(750, 1334);  // the layout's own screen: the bar spans it but for 25 a side
    proxy->UpdateDialogueData(chattest::Dlg(1003, 0, 3, 31));
    Wait(1.0);
    ItemTypeMsg* single = Single();
    ASSERT_TRUE(single->running());
    // While it slides in, its head takes no tap of its own.
    while (single->y() > 0) world.StepFrames(1, 0.02);
    ASSERT_FALSE(single->takesTaps());
    Engine::GameObject* hit = world.HitAt(single->head()->gameObject());
    for (Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        EXPECT_NE(t->gameObject(), single->gameObject()) << "a tap on the sliding bar met " << hit->name();
    Wait(0.6);
    ASSERT_TRUE(single->takesTaps());

    // The chat history opens over the main screen: the bar goes at once, and the back button at
    // the top-left, which it lay over, takes a real tap.
    auto data = std::make_shared<MessageRecordPanelData>();
    data->chrId = 3;
    auto* history = UIMgr::OpenPanel<MessageRecordPanel>(UILevel::Level2, data, false);
    ASSERT_NE(history, nullptr);
    world.StepFrames(1, 0.0);
    EXPECT_FALSE(single->running());
    EXPECT_FALSE(single->takesTaps());
    EXPECT_EQ(bar->targetAlpha, 0);
    Engine::GameObject* back = history->topRoot()->backBtn()->gameObject();
    EXPECT_EQ(world.HitAt(back), back);
    ASSERT_TRUE(world.Click(back));
    Wait(0.5);
    EXPECT_EQ(UIMgr::GetPanel("MessageRecordPanel"), nullptr);
}

TEST_F(MessageTopBarPanelTest, NothingIsAnnouncedWhileTheSwitchIsOff) {
    StaticDataManager::MsgTopBarStatus() = 0;
    Push({51, 53});
    Wait(2);
    EXPECT_FALSE(Summary()->running());
    EXPECT_TRUE(bar->msgWillShowLst.empty()) << "not even collected";
}

}  // namespace
}  // namespace Norvane
