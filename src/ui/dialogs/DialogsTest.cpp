// The shared dialogs driven through a test world: the pop-up queue's order, the message box's
// waiting requests and buttons, toast suppression and the loading screen's timing.
#include "testkit/TestWorld.h"
#include "ui/dialogs/OpenFunctionUnlock.h"
#include "ui/dialogs/OpenRewardBox.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/NewFuncUnlockPanelData.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

#include "engine/Finder.h"
#include "engine/Tween.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvane::dialogtest {

// Log of the stub panels' OnShow calls in the order they happen. It lives at namespace scope and
// so outlasts a test, which is why SetUp clears it.
std::vector<std::string> opened;

// Stub that logs its opening and does nothing else. Its class name matters, because tests also
// pass "RewardPanel" as a string to the queue and to UIMgr::ClosePanel.
class RewardPanel : public UIPanel {
public:
    void OnShow(const UIDataPtr& data) override {
        UIPanel::OnShow(data);
        opened.push_back("reward");
    }
};
class NewFuncUnlockPanel : public UIPanel {
public:
    void OnShow(const UIDataPtr& data) override {
        UIPanel::OnShow(data);
        // The data must be a NewFuncUnlockPanelData, since the result of the cast is used at once.
        // An entry queued with OpenNewFunc(12) logs "node 12".
        opened.push_back("node " + std::to_string(UIData::As<NewFuncUnlockPanelData>(data)->rpRewardId));
    }
};
NORVANE_REGISTER_PANEL(RewardPanel)
NORVANE_REGISTER_PANEL(NewFuncUnlockPanel)

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        opened.clear();
        uitest::StandDocTexts([](int id) { return id == 152 ? std::string("确定") : id == 153 ? "取消" : "doc" + std::to_string(id); });
        auto& tables = uitest::StandDialogTables::Stand();
        // Covers the three answers a dialog can meet: item 1 is visible, item 2 has a row but is
        // hidden, and any other id has no row.
        tables.items = [](int id) -> std::optional<DialogItemRow> {
            if (id == 1) return DialogItemRow{"金币", true};
            if (id == 2) return DialogItemRow{"hidden", false};
            return std::nullopt;
        };
        tables.roadNodes = [](int id) -> std::optional<DialogRoadNode> { return DialogRoadNode{1, id}; };
        tables.constants = [](int id) -> std::optional<int> { return id == 1070 ? std::optional<int>(3) : std::nullopt; };
        // The items' reward box and the guide's announcement, as those features open them.
        Ports::StandEntry<OpenRewardBox>([](const OpenRewardBox& a) {
            UIPanel* box = UIMgr::OpenPanel<RewardPanel>(UILevel::AlwayTop, a.data, false);
            // The callback is optional, so it is tested first; when set, it hands the opened panel
            // back to whoever asked for it.
            if (a.opened) a.opened(box);
        });
        Ports::StandEntry<OpenFunctionUnlock>([](const OpenFunctionUnlock& a) {
            UIPanel* panel = UIMgr::OpenPanel<NewFuncUnlockPanel>(UILevel::Level3, a.data, false);
            if (a.opened) a.opened(panel);
        });
    }
    testkit::TestWorld world;
};

TEST_F(DialogsTest, QueueOpensRewardThenNodesInOrderEachAfterTheLastClosesThenCallsBackOnce) {
    auto* queue = PopWndManager::Instance();
    // The queue is paused while it is filled, so the order seen later comes from its own sorting
    // and not from which entry arrived first.
    queue->PausePop(true);
    queue->OpenReward(std::make_shared<RewardPanelData>());
    queue->OpenNewFunc(12);
    queue->OpenNewFunc(5);
    queue->OpenNewFunc(5);  // already waiting
    int calls = 0;
    ASSERT_TRUE(queue->SetCallback([&] { ++calls; }));
    // One callback is already set, so a second is refused and the first one stays.
    EXPECT_FALSE(queue->SetCallback([] {}));
    queue->PausePop(false);

    // Node 5 opens before node 12 although it was queued later, and the second request for 5 adds
    // no entry, which leaves three pop-ups for four requests.
    const std::vector<std::pair<const char*, std::string>> closes = {
        {"RewardPanel", "reward"}, {"NewFuncUnlockPanel", "node 5"}, {"NewFuncUnlockPanel", "node 12"}};
    // Each round waits a full second with the pop-up still open, long enough for the queue to open
    // another if it did not wait, and only then closes it.
    for (std::size_t i = 0; i < closes.size(); ++i) {
        world.Step(1.0);
        ASSERT_EQ(opened.size(), i + 1) << "the next pop-up waits for the open one";
        EXPECT_EQ(opened.back(), closes[i].second);
        EXPECT_EQ(calls, 0);
        UIMgr::ClosePanel(closes[i].first);
    }
    // The callback runs once the last pop-up has closed. The further second shows that it is not
    // called again.
    world.Step(1.0);
    EXPECT_EQ(calls, 1);
    world.Step(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogsTest, QueueShowsToastsBeforeRewardsAndTypeOneReplacesItsPanel) {
    auto* queue = PopWndManager::Instance();
    queue->PausePop(true);
    queue->OpenReward(std::make_shared<RewardPanelData>());
    MessageTips::Show("a");
    MessageTips::Show("b");
    queue->OpenTips("RewardPanel", UILevel::AlwayTop, std::make_shared<RewardPanelData>(), 1);
    queue->PausePop(false);
    // The queue looks at its entries every 0.2 s, so 0.3 s covers one look; both toasts must be up
    // by then although the reward was queued before them.
    world.Step(0.3);
    MessageTips* tips = MessageTips::Current();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->shown().size(), 2u) << "both toasts before anything else";
    // The type-1 entry opened the reward panel; the waited-for reward closes that one and opens it anew.
    world.Step(0.5);
    EXPECT_EQ(opened, (std::vector<std::string>{"reward", "reward"}));
    queue->ClearRP();
}

TEST_F(DialogsTest, BoxesMadeWhileOneShowsComeOutNewestFirst) {
    std::vector<std::string> order;
    // The name is captured by value because it is gone once note returns, while order is captured
    // by reference and has to outlive the boxes.
    auto note = [&](std::string name) { return [&order, name](MsgBoxBtnType) { order.push_back(name); }; };
    MessageBox::Show("X", note("X"));
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    MessageBox::Show("A", note("A"));
    MessageBox::Show("B", note("B"));
    MessageBox::Show("C", note("C"));
    EXPECT_TRUE(box->IsShow());
    // X is showing while A, B and C wait. Each OK answers the current request and brings up the
    // newest waiting one in the same box object, so box stays usable through all four rounds and
    // hides after the last.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(box->IsShow());
        box->OnOK();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"X", "C", "B", "A"}));
    EXPECT_FALSE(box->IsShow());
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(DialogsTest, BackdropTapAnswersByStyle) {
    struct Case {
        const char* name;
        std::function<void(std::vector<int>&)> open;
        std::vector<int> expected;
    } cases[] = {
        {"OK box", [](auto& got) { MessageBox::Show("t", "c", [&got](MsgBoxBtnType b) { got.push_back(int(b)); }); }, {0}},
        {"OK/Cancel box", [](auto& got) { MessageBox::ShowWithCancel("c", [&got](MsgBoxBtnType b) { got.push_back(int(b)); }); }, {1}},
        {"payment box", [](auto& got) { MessageBox::ShowSelectPay([&got](MsgBoxPayType p) { got.push_back(10 + int(p)); }); }, {}},
    };
    // A tap on the backdrop closes all three boxes but answers differently: the OK box reports 0,
    // the OK/Cancel box 1, and the payment box never calls back. Its answers would be offset by
    // 10, so a stray one could not pass for a button.
    for (auto& c : cases) {
        std::vector<int> got;
        c.open(got);
        MessageBox* box = MessageBox::Current();
        ASSERT_NE(box, nullptr);
        Engine::Find<Engine::Button>(box->gameObject(), "cover")->onClick.Invoke();
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_FALSE(box->IsShow()) << c.name;
    }
}

TEST_F(DialogsTest, BoxTextsInputAndDroppedRewards) {
    std::string typed;
    MessageBox::ShowInputFiled("name", "enter", [&](MsgBoxBtnType b, const std::string& text) {
        if (b == MsgBoxBtnType::OK) typed = text;
    });
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    auto* input = Engine::Find<Engine::InputField>(box->gameObject(), "Views/MessageBoxInputField/InputField");
    EXPECT_EQ(input->text(), "");
    input->SetText("Mia");
    box->OnOK();
    EXPECT_EQ(typed, "Mia");

    auto* title = Engine::Find<Engine::Text>(box->gameObject(), "Views/MessageBoxNormal/Title");
    auto* content = Engine::Find<Engine::Text>(box->gameObject(), "Views/MessageBoxNormal/Content");
    MessageBox::Show("", "body");
    EXPECT_EQ(title->text(), "提示");
    box->OnOK();
    // SetUp gives the tables no error look-up, so error 7 has no text and the box falls back to
    // showing the code itself.
    MessageBox::ShowError(7);
    EXPECT_EQ(title->text(), "错误");
    EXPECT_EQ(content->text(), "Error Code 7");
    box->OnOK();

    bool called = false;
    // Item 2 is hidden and item 99 has no row, so nothing in the first list can be shown; the
    // second list is empty. Both requests are dropped without being queued, and their callbacks do
    // not run.
    MessageBox::ShowReward("t", "c", std::vector<DialogItem>{{0, 2, 1}, {0, 99, 1}}, [&](MsgBoxBtnType) { called = true; });
    MessageBox::ShowReward("t", "c", std::vector<DialogItem>{}, [&](MsgBoxBtnType) { called = true; });
    EXPECT_TRUE(PopWndManager::Instance()->waiting().empty());
    EXPECT_FALSE(called);
}

TEST_F(DialogsTest, SameToastWithinItsTimeShowsOnceItemToastsAlways) {
    MessageTips::Show("same");
    world.Step(0.1);
    MessageTips* tips = MessageTips::Current();
    ASSERT_NE(tips, nullptr);
    // Asked for again 0.1 s after the first, within the toast's time, so at 0.6 s there is still
    // just one. By 2.1 s it has gone and the same text is accepted again.
    MessageTips::Show("same");
    world.Step(0.5);
    EXPECT_EQ(tips->shown().size(), 1u);
    world.Step(1.5);
    EXPECT_EQ(tips->shown().size(), 0u);
    MessageTips::Show("same");
    world.Step(0.2);  // the queue looks at its entries every 0.2 s
    EXPECT_EQ(tips->shown().size(), 1u) << "after 1.7 s the text shows again";

    // The list holds the same visible item twice and one hidden item. The two equal item toasts
    // both appear beside the text toast, which makes three.
    MessageTips::ShowReward({{0, 1, 2}, {0, 1, 2}, {0, 2, 1}});
    world.Step(0.2);
    EXPECT_EQ(tips->shown().size(), 3u) << "two visible item toasts, never suppressed; the hidden item shows none";
}

// A toast destroyed while it rises and fades takes its tweens with it; the toast beside it and
// the panel go on as before.
TEST_F(DialogsTest, AToastDestroyedWhileItShowsStopsItsTweensAndTheOtherGoesOn) {
    MessageTips::Show("a");
    world.Step(0.1);
    MessageTips* tips = MessageTips::Current();
    ASSERT_NE(tips, nullptr);
    MessageTips::Show("b");
    world.Step(0.3);  // the queue looks at its entries every 0.2 s
    ASSERT_EQ(tips->shown().size(), 2u);
    // Taken as Engine::Ref and not as plain pointers, because a Ref tests false once its object is
    // destroyed; that is how the checks below tell the two toasts apart.
    Engine::Ref<MessageTipsItem> gone = tips->shown()[0];
    Engine::Ref<MessageTipsItem> kept = tips->shown()[1];
    Engine::Destroy(gone->gameObject());
    world.Step(2.0);
    EXPECT_FALSE(gone);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(tips->shown().empty());
    EXPECT_FALSE(kept->gameObject()->activeSelf()) << "the other toast ran to its end and went back to the pool";
    // No tween may be left running, neither those of the destroyed toast nor those of the one that
    // finished.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(DialogsTest, LoadingHoldsTheMinimumTimeThenCallsBackASecondLater) {
    int first = 0, second = 0;
    auto data = std::make_shared<LoadingPanelData>();
    data->SceneName = "Lead";
    data->loadSceneMode = Engine::LoadSceneMode::Additive;
    data->callback = [&] { ++first; };
    auto* panel = UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, data, false);
    ASSERT_NE(panel, nullptr);
    world.Step(0.5);
    // A copy with the same scene and mode but its own callback. Opening the panel again during the
    // load replaces the waiting callback, so in the end second is 1 and first stays 0.
    auto again = std::make_shared<LoadingPanelData>(*data);
    again->callback = [&] { ++second; };
    UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, again, false);
    EXPECT_EQ(Engine::SceneManager::pendingCount(), 1u) << "no second load";

    // At 2.8 s the scene must still be held back and the bar short of full; at 3.2 s it is active,
    // but IsLoading stays true until the callback has run.
    world.Step(2.3);  // 2.8 s
    EXPECT_NE(Engine::SceneManager::GetActiveScene()->name(), "Lead");
    EXPECT_LT(panel->progressBar(), 1.0f);
    world.Step(0.4);  // about 3 s: activated
    EXPECT_TRUE(panel->IsLoading);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Lead");
    world.Step(0.7);  // 3.9 s: activated from about 2.95 s, so the second still runs
    EXPECT_EQ(second, 0);
    // The clock is now at about 4.4 s, more than a second after the activation, so the callback
    // has run and the panel has hidden itself.
    world.Step(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(panel->IsLoading);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace Norvane::dialogtest
