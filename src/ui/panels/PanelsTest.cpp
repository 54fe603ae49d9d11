/*
 * Drives the panel framework through its public entry points inside a test world and checks what
 * the panels, the layer logic, the panel stack and the event bus hold afterwards. Small recording
 * panels count their own callbacks, so a test can tell a fresh panel from a reused one and a hide
 * from a close. Much of the framework's work is finished by a later frame: destruction, the
 * re-sort of the layers, scene loads and the release of templates. The tests therefore step frames
 * between an action and such checks, and leave the step out where a result must hold at once.
 */
#include "core/boot/UiRestart.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "testkit/TestWorld.h"
#include "ui/panels/EnterMainScreen.h"
#include "ui/panels/GuideDefaultAction.h"
#include "ui/panels/LockMsg.h"
#include "ui/panels/MainScreenOpener.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/QLayerLogic.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/QUIPanelStack.h"
#include "ui/panels/SceneUIPanel.h"
#include "ui/panels/UIEventLockManager.h"
#include "ui/panels/UILockObjEventMsg.h"
#include "ui/panels/UILockOnClickEventMsg.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIRoot.h"
#include "ui/panels/UIServices.h"
#include "ui/panels/UIUnlockObjEventMsg.h"
#include "ui/panels/UnLockMsg.h"
#include "ui/resources/ResMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Norvane {
namespace {

constexpr int kPanelKeyA = 50001;
constexpr int kPanelKeyB = 50002;

// Payload for opens. The tests compare the shared pointers, not the values, so a panel must be
// handed the very object that was passed in.
struct Data : UIPanelData {
    explicit Data(int v = 0) : value(v) {}
    int value;
};

// A panel that records what the framework does with it and listens on two keys (two handlers
// under the first).
class RecordingPanel : public UIPanel {
public:
    int initCount = 0;
    int showCount = 0;
    int hideCount = 0;
    int closeCount = 0;
    int eventsSeen = 0;
    UIDataPtr initData;
    // Starts as a non-null marker, so that a show with null data can be told from no show at all;
    // the stack shows a panel again with null.
    UIDataPtr lastShowData = std::make_shared<Data>(-1);
    int initSortIndex = 0;  // a sort index to set in InitUI (0: none)

    void OnShow(const UIDataPtr& data) override {
        UIPanel::OnShow(data);
        ++showCount;
        lastShowData = data;
    }

protected:
    void InitUI(const UIDataPtr& data) override {
        ++initCount;
        initData = data;
        // Runs during the open, after the layer logic's counter has a number for the panel; the
        // canvas keeps that number while the sort index takes this one.
        if (initSortIndex) SetLayerSortIndex(initSortIndex);
    }
    // Gives two listeners under the first key and one under the second. One event under the first
    // key therefore raises eventsSeen by 2, and the listener counts 2 and 1 are what the clean-up
    // test expects while a panel lives.
    void RegisterUIEvent() override {
        subscriptions_.Listen<&RecordingPanel::OnFirst>(kPanelKeyA, this);
        subscriptions_.Listen<&RecordingPanel::OnSecond>(kPanelKeyA, this);
        subscriptions_.Listen<&RecordingPanel::OnFirst>(kPanelKeyB, this);
    }
    void OnHide() override {
        UIPanel::OnHide();
        ++hideCount;
    }
    void OnClose() override { ++closeCount; }

private:
    void OnFirst(int, const EventArgs&) { ++eventsSeen; }
    void OnSecond(int, const EventArgs&) { ++eventsSeen; }
};

// Empty subclasses are enough: panels are registered and looked up by short class name, so a test
// that needs several panels open together needs as many distinct types.
class PanelA : public RecordingPanel {};
class PanelB : public RecordingPanel {};
class PanelC : public RecordingPanel {};
class PopupPanel : public RecordingPanel {};
class Popup2Panel : public RecordingPanel {};
class DeepPanel : public RecordingPanel {};
class GuidePanel : public RecordingPanel {
public:
    // Marks the panel as the guide, which IsTop and HideLevel pass over on Level3.
    bool IsGuideLayer() const override { return true; }
};
class TopPanel1 : public RecordingPanel {};
class TopPanel2 : public RecordingPanel {};
class TopPanel3 : public RecordingPanel {};
class TopPanel4 : public RecordingPanel {};
class MainPanel : public RecordingPanel {};
class LoadingPanel : public RecordingPanel {};
class SharedA : public RecordingPanel {};
class SharedB : public RecordingPanel {};
class LoginPanel : public RecordingPanel {};
class ListPanel : public RecordingPanel {
public:
    // Knows the single id 3 and answers null for others, so a test can tell an id that was parsed
    // but not found from one that was found.
    Engine::RectTransform* GetListItemById(int id) override {
        return id == 3 ? rectTransform() : nullptr;
    }
};
class PlacePanel : public SceneUIPanel {};
// A panel with one button at its centre that counts its clicks.
class ButtonPanel : public RecordingPanel {
public:
    int clicks = 0;

protected:
    // Builds the button in code because these panels have no template. The image gives the button
    // something a tap can hit, and the fixed name "btn" is part of the paths the tests click.
    void InitUI(const UIDataPtr& data) override {
        RecordingPanel::InitUI(data);
        auto* go = Engine::GameObject::Create("btn", gameObject());
        go->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 80});
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>()->onClick.AddListener([this] { ++clicks; });
    }
};
class LowButtonPanel : public ButtonPanel {};
class HighButtonPanel : public ButtonPanel {};
class MessageBoxLike : public RecordingPanel {
public:
    // Set in the constructor because InitUI reads it; a value given after the open would come too
    // late.
    MessageBoxLike() { initSortIndex = 21010; }
};

class PanelsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;

    static QLayerLogic& Layers() { return *QUIManager::Instance()->LayerLogic(); }
    // Answers an empty string for a null panel or one without a parent, so a failed open shows up
    // as a wrong name and not as a crash.
    static std::string ParentName(UIPanel* p) {
        return p && p->gameObject()->parent() ? p->gameObject()->parent()->name() : "";
    }
    static int CanvasOrder(UIPanel* p) { return p->GetComponent<Engine::Canvas>()->sortingOrder(); }
    // Looks at the whole chain of parents: a panel whose own flag is on still counts as hidden
    // under an inactive layer.
    static bool Active(UIPanel* p) { return p && p->gameObject()->activeInHierarchy(); }
    // Lets one frame pass, which completes pending destruction and the re-sort of the layers.
    void Frame() { world.StepFrames(1); }
    void WriteContent(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(world.contentPath()) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded by the next one.
        std::ofstream(path) << text;
    }
};

// The first open creates the panel and runs InitUI and OnShow; the second finds it by name and
// runs OnShow alone. That is why initData still holds the first payload at the end while
// lastShowData holds the second.
TEST_F(PanelsTest, ReopeningShowsTheSamePanelWithTheNewDataWithoutInitUIAgain) {
    auto first = std::make_shared<Data>(1);
    auto second = std::make_shared<Data>(2);
    UIMgr::OpenPanel<PanelA>(UILevel::Level1, first);
    PanelA* a = UIMgr::GetPanel<PanelA>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "PanelA");
    EXPECT_EQ(a->initCount, 1);
    EXPECT_EQ(a->initData, first);
    EXPECT_EQ(a->lastShowData, first);

    UIMgr::OpenPanel<PanelA>(UILevel::Level1, second);
    EXPECT_EQ(UIMgr::GetPanel<PanelA>(), a);
    EXPECT_EQ(a->initCount, 1);
    EXPECT_EQ(a->showCount, 2);
    EXPECT_EQ(a->lastShowData, second);
    EXPECT_EQ(a->initData, first);

    // Typed lookups of another type and unknown names find nothing.
    EXPECT_EQ(UIMgr::GetPanel<PanelB>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel("PanelB"), nullptr);
}

// Takes one panel type through three ways to die. Whichever way is used, its listeners must be
// gone after a frame, one close event must have been posted and the manager must no longer know
// the name.
TEST_F(PanelsTest, DestroyingAPanelRemovesEveryListenerItRegistered) {
    QEventSystem& bus = QEventSystem::Instance();
    std::vector<std::string> closed;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnPanelClose, [&](int, const EventArgs& args) {
        if (auto* name = EventArg::Get<std::string>(args, 0)) closed.push_back(*name);
    });

    // The lambdas capture nothing, so they convert to plain function pointers; the one that goes
    // through the manager finds the panel by type and ignores the argument.
    struct Case {
        const char* how;
        void (*destroy)(UIPanel*);
    } cases[] = {
        {"closed through the manager", [](UIPanel*) { UIMgr::ClosePanel<PanelA>(); }},
        {"destroyed directly", [](UIPanel* p) { Engine::Destroy(p->gameObject()); }},
        {"closed by itself", [](UIPanel* p) { p->CloseSelf(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        closed.clear();
        UIMgr::OpenPanel<PanelA>(UILevel::Level1);
        PanelA* a = UIMgr::GetPanel<PanelA>();
        ASSERT_NE(a, nullptr);
        // Exactly 2 and 1 in every round: a listener left over from the round before would show
        // here as a larger count.
        ASSERT_EQ(bus.ListenerCount(kPanelKeyA), 2);
        ASSERT_EQ(bus.ListenerCount(kPanelKeyB), 1);
        QEventSystem::SendEvent(kPanelKeyA);
        EXPECT_EQ(a->eventsSeen, 2);

        c.destroy(a);
        // The counts are read after a frame because destroying an object takes effect later than
        // the call.
        Frame();
        EXPECT_EQ(bus.ListenerCount(kPanelKeyA), 0);
        EXPECT_EQ(bus.ListenerCount(kPanelKeyB), 0);
        EXPECT_EQ(bus.ListenerCount(static_cast<int>(GameSystemEvents::OnHideAndSeekDataUpdate)), 0);
        // A single entry, also when the object was destroyed without the manager: the close event
        // is neither lost nor posted twice.
        EXPECT_EQ(closed, std::vector<std::string>{"PanelA"});
        EXPECT_EQ(UIMgr::GetPanel<PanelA>(), nullptr);
    }
}

// Records the key together with the name, so the order of events is checked as well as their
// number. The keys in the expected list are 0 for show, 1 for hide and 2 for close. The close at
// the end posts no hide event before it.
TEST_F(PanelsTest, ShowHideAndClosePostTheFrameworkEventsWithTheObjectName) {
    std::vector<std::pair<int, std::string>> seen;
    auto record = [&](int key, const EventArgs& args) {
        if (auto* name = EventArg::Get<std::string>(args, 0)) seen.emplace_back(key, *name);
    };
    EventToken show = QEventSystem::Subscribe(GameSystemEvents::OnPanelShow, record);
    EventToken hide = QEventSystem::Subscribe(GameSystemEvents::OnPanelHide, record);
    EventToken close = QEventSystem::Subscribe(GameSystemEvents::OnPanelClose, record);

    UIMgr::OpenPanel<PopupPanel>(UILevel::Level2);
    UIMgr::HidePanel<PopupPanel>();
    UIMgr::ShowPanel<PopupPanel>();
    UIMgr::ClosePanel<PopupPanel>();
    Frame();
    const std::vector<std::pair<int, std::string>> expected{
        {0, "PopupPanel"}, {1, "PopupPanel"}, {0, "PopupPanel"}, {2, "PopupPanel"}};
    EXPECT_EQ(seen, expected);
}

// The Level1 counter rests at 2010 and moves in steps of 20: the first panel gets 2030, the second
// 2050. Closing the second takes the counter back to 2030, so the next panel gets 2050 again and
// not 2070.
TEST_F(PanelsTest, Level1SortIndicesComeFromTheCounterAndGoBackOnClose) {
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    UIMgr::OpenPanel<PanelB>(UILevel::Level1);
    PanelA* a = UIMgr::GetPanel<PanelA>();
    PanelB* b = UIMgr::GetPanel<PanelB>();
    EXPECT_EQ(a->LayerSortIndex(), 2030);
    EXPECT_EQ(CanvasOrder(a), 2030);
    EXPECT_EQ(ParentName(a), "Level1");
    EXPECT_EQ(b->LayerSortIndex(), 2050);
    EXPECT_EQ(CanvasOrder(b), 2050);

    UIMgr::ClosePanel<PanelB>();
    UIMgr::OpenPanel<PanelC>(UILevel::Level1);
    EXPECT_EQ(UIMgr::GetPanel<PanelC>()->LayerSortIndex(), 2050);
}

TEST_F(PanelsTest, ReSortingWithAnEmptyLevel1ListResetsItsCounter) {
    // A panel destroyed behind the manager's back never gives its counter step back; once the
    // list is empty the re-sort starts the counter again.
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    // Bypasses the manager on purpose: ClosePanel would take the counter back by 20.
    Engine::Destroy(UIMgr::GetPanel<PanelA>()->gameObject());
    Frame();
    UIMgr::OpenPanel<PanelB>(UILevel::Level1);
    // The step of the destroyed panel still counts: 2010 + 20 + 20 = 2050, although this is the
    // one panel left.
    EXPECT_EQ(UIMgr::GetPanel<PanelB>()->LayerSortIndex(), 2050);
    UIMgr::ClosePanel<PanelB>();
    Frame();
    UIMgr::OpenPanel<PanelC>(UILevel::Level1);
    // Closing the second panel alone would leave the counter at 2030 and give this one 2050.
    // Getting 2030 shows that the re-sort in the frame before put the counter back to 2010.
    EXPECT_EQ(UIMgr::GetPanel<PanelC>()->LayerSortIndex(), 2030);
}

// The top layer counts in steps of 20 as well: three opens give 20030, 20050 and 20070, and the
// re-sort leaves the counter at the last of them. The fourth open then takes 20090.
TEST_F(PanelsTest, TopPanelsAreRenumberedByTheReSort) {
    UIMgr::OpenPanel<TopPanel1>(UILevel::AlwayTop);
    UIMgr::OpenPanel<TopPanel2>(UILevel::AlwayTop);
    UIMgr::OpenPanel<TopPanel3>(UILevel::AlwayTop);
    EXPECT_EQ(UIMgr::GetPanel<TopPanel1>()->LayerSortIndex(), 20030);
    EXPECT_EQ(ParentName(UIMgr::GetPanel<TopPanel1>()), "TopLayer");
    Frame();
    EXPECT_EQ(Layers().TopOrder(), 20070);
    UIMgr::OpenPanel<TopPanel4>(UILevel::AlwayTop);
    EXPECT_EQ(UIMgr::GetPanel<TopPanel4>()->LayerSortIndex(), 20090);

    // Closing a top panel does not lower the counter; the next re-sort rebuilds it.
    UIMgr::ClosePanel<TopPanel1>();
    // Read before the next frame, while the counter still stands where the fourth open left it.
    EXPECT_EQ(Layers().TopOrder(), 20090);
    Frame();
    // Three panels remain, so renumbering ends at 20010 + 3 * 20 = 20070.
    EXPECT_EQ(Layers().TopOrder(), 20070);
}

// A panel has two numbers here: the sort index, which decides its place among the siblings, and
// the canvas order, which comes from the layer's counter. The box is opened second, so its canvas
// gets 20050, while its own index of 21010 places it last of the three.
TEST_F(PanelsTest, AnIndexSetInInitUIOrdersSiblingsButNotTheCanvas) {
    UIMgr::OpenPanel<TopPanel1>(UILevel::AlwayTop);
    UIMgr::OpenPanel<MessageBoxLike>(UILevel::AlwayTop);
    UIMgr::OpenPanel<TopPanel2>(UILevel::AlwayTop);
    auto* box = UIMgr::GetPanel<MessageBoxLike>();
    EXPECT_EQ(box->LayerSortIndex(), 21010);
    EXPECT_EQ(CanvasOrder(box), 20050);
    Frame();
    // Sorted by index: TopPanel1 (20030), TopPanel2 (20070), the box (21010).
    EXPECT_EQ(box->transform()->GetSiblingIndex(), 2u);
    EXPECT_EQ(UIMgr::GetPanel<TopPanel2>()->transform()->GetSiblingIndex(), 1u);
}

// Hiding through the manager takes the panel off its level completely: it changes parent, its
// index drops to 2010, and the Level2 counter falls from 4030 to its base of 4010. Showing it
// again draws a new number from that counter, which is 4030 once more.
TEST_F(PanelsTest, HidingALevel2PanelMovesItToTheHiddenLayerAndBack) {
    UIMgr::OpenPanel<PopupPanel>(UILevel::Level2);
    auto* p = UIMgr::GetPanel<PopupPanel>();
    EXPECT_EQ(p->LayerSortIndex(), 4030);
    // CommOrder counts levels from 0, so 1 means Level2.
    EXPECT_EQ(Layers().CommOrder(1), 4030);

    UIMgr::HidePanel<PopupPanel>();
    EXPECT_EQ(ParentName(p), "HideLayer");
    EXPECT_EQ(p->LayerSortIndex(), 2010);
    EXPECT_EQ(Layers().CommOrder(1), 4010);
    EXPECT_FALSE(Active(p));
    EXPECT_EQ(UIMgr::GetPanel<PopupPanel>(), p);  // hidden panels stay open

    UIMgr::ShowPanel<PopupPanel>();
    EXPECT_EQ(ParentName(p), "Level2");
    EXPECT_EQ(p->LayerSortIndex(), 4030);
    EXPECT_TRUE(Active(p));
}

// Both orders of opening are tried, because a rule that favoured the panel opened last would pass
// one of the two rounds.
TEST_F(PanelsTest, ATapGoesToTheButtonOfThePanelOnTheHigherLevel) {
    // The two buttons sit on the same spot of the screen; whichever panel opens first, the one on
    // Level2 is drawn above the one on Level1 and takes the tap, until it is hidden.
    for (bool highFirst : {false, true}) {
        SCOPED_TRACE(highFirst ? "Level2 opened first" : "Level1 opened first");
        if (highFirst) UIMgr::OpenPanel<HighButtonPanel>(UILevel::Level2);
        UIMgr::OpenPanel<LowButtonPanel>(UILevel::Level1);
        if (!highFirst) UIMgr::OpenPanel<HighButtonPanel>(UILevel::Level2);
        auto* low = UIMgr::GetPanel<LowButtonPanel>();
        auto* high = UIMgr::GetPanel<HighButtonPanel>();
        ASSERT_TRUE(low && high);
        Frame();
        // Clicks the screen position of this button; which button reacts is left to the ordering
        // of the canvases.
        ASSERT_TRUE(world.Click("UIRoot/Canvas/Level2/HighButtonPanel/btn"));
        EXPECT_EQ(high->clicks, 1);
        EXPECT_EQ(low->clicks, 0);
        UIMgr::HidePanel<HighButtonPanel>();
        Frame();
        ASSERT_TRUE(world.Click("UIRoot/Canvas/Level1/LowButtonPanel/btn"));
        // The count of the hidden panel's button stays at 1, so the second tap reached the lower
        // one alone.
        EXPECT_EQ(high->clicks, 1);
        EXPECT_EQ(low->clicks, 1);
        UIMgr::ClosePanel<HighButtonPanel>();
        UIMgr::ClosePanel<LowButtonPanel>();
        // Lets both closed panels go before the next round opens panels under the same names and
        // paths.
        world.StepFrames(2);
    }
}

// Checks that the UI root ranks above canvases that come with a loaded scene, even one with a
// sortingOrder of its own, and that the scene's canvases still rank among themselves.
TEST_F(PanelsTest, AScenesPlacesLieUnderEveryScreen) {
    // A loaded scene's places on canvases of their own, drawn over the screen as a scene's canvas
    // is, at the spot of the screens' buttons; the scene orders its two canvases.
    QUIManager::Instance();
    // Two canvases of full design size: Plain sets no order and holds a place of 300 by 300, High
    // has order 5 and a place of 100 by 100. Both places are centred, where the screen's button
    // will be.
    WriteContent("Scenes/Places.json",
                 R"({"name": "Places", "children": [{"name": "Room", "children": [)"
                 R"({"name": "Plain", "components": [{"type": "RectTransform", "sizeDelta": [750, 1334]},)"
                 R"( {"type": "Canvas"}],)"
                 R"( "children": [{"name": "place", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]},)"
                 R"( {"type": "Image"}, {"type": "Button"}]}]},)"
                 R"({"name": "High", "components": [{"type": "RectTransform", "sizeDelta": [750, 1334]},)"
                 R"( {"type": "Canvas", "sortingOrder": 5}],)"
                 R"( "children": [{"name": "place", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},)"
                 R"( {"type": "Image"}, {"type": "Button"}]}]}]}]})");
    // Loaded additively, and given frames to finish, before the places are looked up.
    Engine::SceneManager::LoadScene("Places", Engine::LoadSceneMode::Additive);
    world.StepFrames(2);
    Engine::GameObject* plain = world.Find("Room/Plain/place");
    Engine::GameObject* high = world.Find("Room/High/place");
    ASSERT_TRUE(plain && high);
    // One counter serves both places: while the screen is open, neither of them may move it.
    int placeClicks = 0;
    for (Engine::GameObject* place : {plain, high})
        place->GetComponent<Engine::Button>()->onClick.AddListener([&placeClicks] { ++placeClicks; });

    UIMgr::OpenPanel<LowButtonPanel>(UILevel::Level1);
    Frame();
    auto* screen = UIMgr::GetPanel<LowButtonPanel>();
    ASSERT_TRUE(world.Click("UIRoot/Canvas/Level1/LowButtonPanel/btn"));
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_EQ(placeClicks, 0);
    // The hit test asks what lies on top at the centre of the lower place: with the screen open,
    // that is the screen's button.
    EXPECT_EQ(world.HitAt(plain), screen->transform()->Find("btn")->gameObject());

    // Without the screen over them the places take the tap.
    UIMgr::ClosePanel<LowButtonPanel>();
    world.StepFrames(2);
    ASSERT_TRUE(world.Click(high));
    EXPECT_EQ(placeClicks, 1);
    // The smaller place lies over the middle of the larger one, so the centre of the larger is
    // covered by the canvas with order 5.
    EXPECT_EQ(world.HitAt(plain), high) << "the scene's own order still ranks its canvases";
}

// Two routes could leave a stale entry: a panel closed while it sits on the hidden layer, and a
// panel that changed level while open. Either would leave a pointer to a destroyed panel in a
// list.
TEST_F(PanelsTest, ClosingAPanelTakesItOutOfEveryList) {
    // Hidden, then closed: the hidden list must not keep it.
    UIMgr::OpenPanel<PopupPanel>(UILevel::Level2);
    UIMgr::HidePanel<PopupPanel>();
    UIMgr::ClosePanel<PopupPanel>();
    // Reopened at another level while live, then closed: its first list must not keep it.
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    // Opening a live panel at another level moves it, so both its list and its stack change from
    // Level1 to Level2.
    UIMgr::OpenPanel<PanelA>(UILevel::Level2);
    UIMgr::ClosePanel<PanelA>();
    for (AutoLayerTag tag : {AutoLayerTag::Lv1, AutoLayerTag::Lv2, AutoLayerTag::Hide})
        EXPECT_TRUE(Layers().List(tag).empty()) << static_cast<int>(tag);
    EXPECT_TRUE(QUIPanelStack::Instance().Stack(0).empty());
    EXPECT_TRUE(QUIPanelStack::Instance().Stack(1).empty());
    // Both counters are back at their bases, which shows that hiding and moving returned the steps
    // taken, and did so once.
    EXPECT_EQ(Layers().CommOrder(0), 2010);
    EXPECT_EQ(Layers().CommOrder(1), 4010);
}

// On Level1 the newest panel covers the others: opening the second calls OnHide on the first, and
// closing the second shows the first again.
TEST_F(PanelsTest, Level1PanelsStack) {
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    UIMgr::OpenPanel<PanelB>(UILevel::Level1);
    PanelA* a = UIMgr::GetPanel<PanelA>();
    PanelB* b = UIMgr::GetPanel<PanelB>();
    EXPECT_FALSE(Active(a));
    EXPECT_EQ(a->hideCount, 1);
    EXPECT_EQ(ParentName(a), "Level1");  // hidden by the stack, not moved by the manager

    UIMgr::ClosePanel<PanelB>();
    EXPECT_TRUE(Active(a));
    // The stack shows the panel again without data, so a Level1 panel's OnShow has to cope with
    // null even if it was opened with a payload.
    EXPECT_EQ(a->lastShowData, nullptr);
    EXPECT_EQ(QUIPanelStack::Instance().Stack(0), std::vector<UIPanel*>{a});
    (void)b;
}

// The stack vector runs from bottom to top. Opening A, B, then A again gives {b, a}: the panel is
// moved, not entered twice, and B is now the hidden one.
TEST_F(PanelsTest, ReopeningAStackedPanelMovesItToTheTop) {
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    UIMgr::OpenPanel<PanelB>(UILevel::Level1);
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    PanelA* a = UIMgr::GetPanel<PanelA>();
    PanelB* b = UIMgr::GetPanel<PanelB>();
    EXPECT_EQ(QUIPanelStack::Instance().Stack(0), (std::vector<UIPanel*>{b, a}));
    EXPECT_FALSE(Active(b));
    UIMgr::ClosePanel<PanelA>();
    EXPECT_TRUE(Active(b));

    // Re-opening the top panel neither hides it nor changes the list.
    UIMgr::OpenPanel<PanelB>(UILevel::Level1);
    // The panel is already on top, so the rule that hides the previous top must not hit the panel
    // itself.
    EXPECT_TRUE(Active(b));
    EXPECT_EQ(QUIPanelStack::Instance().Stack(0), std::vector<UIPanel*>{b});
}

// Unlike Level1, panels on Level2 lie over one another and over Level1 and stay active. The counts
// of the Level1 panel prove it was never hidden and shown again in between, which the active flag
// at the end could not.
TEST_F(PanelsTest, Level2PanelsHideAndShowNothing) {
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    PanelA* a = UIMgr::GetPanel<PanelA>();
    UIMgr::OpenPanel<PopupPanel>(UILevel::Level2);
    UIMgr::OpenPanel<Popup2Panel>(UILevel::Level2);
    EXPECT_TRUE(Active(a));
    EXPECT_TRUE(Active(UIMgr::GetPanel<PopupPanel>()));
    UIMgr::ClosePanel<Popup2Panel>();
    UIMgr::ClosePanel<PopupPanel>();
    EXPECT_EQ(a->showCount, 1);
    EXPECT_EQ(a->hideCount, 0);
}

TEST_F(PanelsTest, HidingTheTopLevel1PanelShowsTheOneBelowAgain) {
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    UIMgr::OpenPanel<PanelB>(UILevel::Level1);
    PanelA* a = UIMgr::GetPanel<PanelA>();
    UIMgr::HidePanel<PanelB>();
    EXPECT_TRUE(Active(a));
    // Two shows: its own open, and the one the stack made when the panel above was hidden.
    EXPECT_EQ(a->showCount, 2);
    // With an empty stack both calls report false and do nothing.
    EXPECT_FALSE(UIMgr::HideLastPanel(UILevel::Level2));  // nothing stacked there
    EXPECT_FALSE(UIMgr::CloseLastPanel(UILevel::Level2));
}

// The name is freed when a fading close begins, not when it ends, so the same class can be opened
// again while the old object is still fading. For a short time two objects of that class exist.
TEST_F(PanelsTest, AFadingCloseForgetsThePanelAtOnce) {
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    PanelA* old = UIMgr::GetPanel<PanelA>();
    Engine::Ref<PanelA> oldRef = old;
    // The argument asks for a fade, which keeps the object alive for a while after the call.
    UIMgr::ClosePanel<PanelA>(true);
    EXPECT_EQ(UIMgr::GetPanel<PanelA>(), nullptr);
    EXPECT_TRUE(oldRef.IsAlive());  // still fading

    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    PanelA* fresh = UIMgr::GetPanel<PanelA>();
    ASSERT_NE(fresh, nullptr);
    // The old object is still alive at this point, so the two addresses cannot match by chance.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->initCount, 1);

    // Halfway: after 0.1 s the old panel is partly transparent but still there; after 0.2 s it is
    // gone. The raw pointer is read below only after the reference has shown that the object
    // lives.
    world.Step(0.1);
    EXPECT_TRUE(oldRef.IsAlive());
    EXPECT_LT(old->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    world.Step(0.1);
    EXPECT_FALSE(oldRef.Get());
    // When the fade ends, the destruction of the old panel must not remove the entry that now
    // belongs to the new one under the same name.
    EXPECT_EQ(UIMgr::GetPanel<PanelA>(), fresh);
    EXPECT_TRUE(Active(fresh));
}

// Going back to the main screen clears Levels 1 to 3. What stays is the main panel, the panel on
// the hidden layer and the panel on the top layer.
TEST_F(PanelsTest, BackToMainKeepsTheMainPanelAndHiddenPanels) {
    struct Opener final : MainScreenOpener {
        // Opening the main panel by type reuses a live one, which is why its initCount is still 1
        // after the return.
        UIPanel* Open() override { return UIMgr::OpenPanel<MainPanel>(UILevel::Level1, nullptr, false); }
    };
    Ports::Stand<MainScreenOpener>(std::make_shared<Opener>());
    UIMgr::OpenPanel<MainPanel>(UILevel::Level1);
    MainPanel* main = UIMgr::GetPanel<MainPanel>();
    UIMgr::OpenPanel<PanelC>(UILevel::Level1);
    // Hidden first, so that this panel sits on the hidden layer and not on Level1 when the levels
    // are cleared.
    UIMgr::HidePanel<PanelC>();
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    UIMgr::OpenPanel<PopupPanel>(UILevel::Level2);
    UIMgr::OpenPanel<DeepPanel>(UILevel::Level3);
    UIMgr::OpenPanel<TopPanel1>(UILevel::AlwayTop);

    UIMgr::BackToMain();
    Frame();
    EXPECT_EQ(UIMgr::GetPanel<MainPanel>(), main);
    EXPECT_TRUE(Active(main));
    EXPECT_EQ(main->initCount, 1);
    EXPECT_EQ(UIMgr::GetPanel<PanelA>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<PopupPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<DeepPanel>(), nullptr);
    EXPECT_NE(UIMgr::GetPanel<TopPanel1>(), nullptr);
    EXPECT_NE(UIMgr::GetPanel<PanelC>(), nullptr);
    EXPECT_EQ(ParentName(UIMgr::GetPanel<PanelC>()), "HideLayer");

    // BackToMain also loads the main scene, which takes further frames; the panels above were
    // checked before that.
    world.StepFrames(3);
    ASSERT_EQ(Engine::SceneManager::sceneCount(), 1u);
    EXPECT_EQ(Engine::SceneManager::GetSceneAt(0)->name(), "Main");
    EXPECT_EQ(UIMgr::GetPanel<MainPanel>(), main);  // the UI root survives scene loads
}

// Walks through what stops a panel from being on top: a panel on a higher level, another shown
// panel on its own level, and the loading screen. After each one is removed, the answer has to
// turn back to true.
TEST_F(PanelsTest, IsTopLooksAtTheLevelsAboveAndTheLoadingScreen) {
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    PanelA* a = UIMgr::GetPanel<PanelA>();
    EXPECT_TRUE(a->IsTop());

    UIMgr::OpenPanel<PopupPanel>(UILevel::Level2);
    PopupPanel* p = UIMgr::GetPanel<PopupPanel>();
    // The lower panel is still active, since Level2 hides nothing; it is the level above that
    // makes the answer false.
    EXPECT_FALSE(a->IsTop());
    EXPECT_TRUE(p->IsTop());

    UIMgr::OpenPanel<Popup2Panel>(UILevel::Level2);
    EXPECT_FALSE(p->IsTop());  // another panel of its layer is shown
    UIMgr::ClosePanel<Popup2Panel>();
    EXPECT_TRUE(p->IsTop());

    UIMgr::OpenPanel<GuidePanel>(UILevel::Level3);
    EXPECT_TRUE(p->IsTop());  // the guide does not count on Level3
    UIMgr::OpenPanel<DeepPanel>(UILevel::Level3);
    EXPECT_FALSE(p->IsTop());
    UIMgr::ClosePanel<DeepPanel>();
    EXPECT_TRUE(p->IsTop());

    UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop);
    EXPECT_FALSE(p->IsTop());
    // Hiding is enough: a loading panel that exists but is not shown does not count.
    UIMgr::HidePanel<LoadingPanel>();
    EXPECT_TRUE(p->IsTop());
}

// The guide stays visible when its level is hidden, yet the count of the level is 0, so a caller
// must not read that count as proof that nothing is shown there.
TEST_F(PanelsTest, HideLevelKeepsTheGuidePanel) {
    UIMgr::OpenPanel<GuidePanel>(UILevel::Level3);
    UIMgr::OpenPanel<DeepPanel>(UILevel::Level3);
    UIMgr::HideLevel(UILevel::Level3);
    EXPECT_TRUE(Active(UIMgr::GetPanel<GuidePanel>()));
    EXPECT_FALSE(Active(UIMgr::GetPanel<DeepPanel>()));
    EXPECT_EQ(UIMgr::GetPanelCount(UILevel::Level3), 0);
}

TEST_F(PanelsTest, OpeningByNameUsesTheRegisteredClass) {
    // An open by name can only look a class up, so it must be registered beforehand; a typed open
    // does that by itself.
    PanelRegistry::Add<PanelB>();
    // The last part of the path names the class. The test writes no template for it, so the
    // registered class alone is enough for a panel.
    UIPanel* b = UIMgr::OpenPanel("Resources/Blueprints/UI/PanelB", UILevel::Level2, std::make_shared<Data>(7));
    ASSERT_NE(b, nullptr);
    EXPECT_NE(dynamic_cast<PanelB*>(b), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<PanelB>(), b);
    EXPECT_EQ(ParentName(b), "Level2");

    // A name no class is registered under and no template exists for opens nothing.
    Engine::Log::ClearCaptured();
    // Fails with null and a log entry; the message names the path without its leading
    // "Resources/".
    EXPECT_EQ(UIMgr::OpenPanel("Resources/Blueprints/UI/NoSuchPanel", UILevel::Level2), nullptr);
    EXPECT_EQ(UIMgr::GetPanel("NoSuchPanel"), nullptr);
    EXPECT_TRUE(world.LogContains("Failed to Load Asset From Resources:Blueprints/UI/NoSuchPanel"));
}

// A panel that already exists on a scene object can be entered by hand. The first entry under a
// name wins: a second is refused and logged, and removing a name that is not there is logged as
// well.
TEST_F(PanelsTest, ScenePanelsRegisterUnderTheirName) {
    Engine::GameObject* go = Engine::GameObject::Create("ScenePanel");
    go->AddComponent<Engine::RectTransform>();
    auto* panel = go->AddComponent<PanelC>();
    UIMgr::RegisterPanel("ScenePanel", panel);
    EXPECT_EQ(UIMgr::GetPanel("ScenePanel"), panel);

    Engine::Log::ClearCaptured();
    UIMgr::RegisterPanel("ScenePanel", go->AddComponent<PanelB>());
    EXPECT_EQ(UIMgr::GetPanel("ScenePanel"), panel);
    EXPECT_TRUE(world.LogContains(" Panel(ScenePanel) alreay exist "));

    UIMgr::UnregisterPanel("ScenePanel");
    EXPECT_EQ(UIMgr::GetPanel("ScenePanel"), nullptr);
    // The second removal finds nothing, which must end in a message and not in a crash.
    UIMgr::UnregisterPanel("ScenePanel");
    EXPECT_TRUE(world.LogContains(" Panel(ScenePanel) not exist "));
}

// A scene panel enters itself as soon as the component is added, with no frame in between, and
// leaves when its object is destroyed.
TEST_F(PanelsTest, ScenePanelsRegisterThemselvesWhileTheyLive) {
    Engine::GameObject* go = Engine::GameObject::Create("PlacePanel");
    go->AddComponent<Engine::RectTransform>();
    auto* panel = go->AddComponent<PlacePanel>();
    EXPECT_EQ(UIMgr::GetPanel("PlacePanel"), panel);
    EXPECT_EQ(panel->RootCanvas(), nullptr);  // the scene's canvas, none here
    Engine::Destroy(go);
    Frame();
    EXPECT_EQ(UIMgr::GetPanel("PlacePanel"), nullptr);
    // The message would appear if the name were removed twice or had never been entered.
    EXPECT_FALSE(world.LogContains("not exist"));
}

// Adding a UIRoot component is what fires the hook. The handler has finished by the time
// AddComponent returns, so the checks follow without a frame.
TEST_F(PanelsTest, TheMainSceneHookSwapsLoginForMain) {
    PanelRegistry::Add<MainPanel>();
    UIMgr::OpenPanel<LoginPanel>(UILevel::Level1);
    // The main screen's feature makes the swap.
    Ports::StandEntry<EnterMainScreen>([](const EnterMainScreen&) {
        UIMgr::ClosePanel<LoginPanel>(false);
        UIMgr::OpenPanel<MainPanel>(UILevel::Level1, nullptr);
    });
    // The flag is consumed by the first root; this asserts that no earlier use has done so, as the
    // hook could not be tested otherwise.
    ASSERT_TRUE(UIRoot::FirstStart());
    Engine::GameObject::Create("SceneRoot")->AddComponent<UIRoot>();
    EXPECT_EQ(UIMgr::GetPanel<LoginPanel>(), nullptr);
    ASSERT_NE(UIMgr::GetPanel<MainPanel>(), nullptr);
    EXPECT_FALSE(UIRoot::FirstStart());
}

// The guide passes ids as text. The panel turns the text into an integer, asks GetListItemById and
// answers null where either step fails.
TEST_F(PanelsTest, GuideTargetsAreLookedUpByIntegerIds) {
    UIMgr::OpenPanel<ListPanel>(UILevel::Level1);
    ListPanel* list = UIMgr::GetPanel<ListPanel>();
    struct Case {
        const char* uidata;
        // "4" is a proper number the list does not have, "3a" has a trailing letter, the next is
        // empty, and 99999999999 is beyond a 32-bit int, whose largest value is 2147483647. None
        // of them may throw or match item 3.
        bool found;
    } cases[] = {{"3", true}, {"4", false}, {"3a", false}, {"", false}, {"99999999999", false}, {"-3", false}};
    for (const Case& c : cases)
        EXPECT_EQ(list->HandleGuideUIData({}, c.uidata) != nullptr, c.found) << c.uidata;
    EXPECT_TRUE(list->HandleGuideStart({}));
    EXPECT_TRUE(list->HandleGuideStepOver({}));
    int handled = 0;
    struct Guide final : GuideDefaultAction {
        explicit Guide(int& handled) : handled(handled) {}
        // Calls back at once, so the test can check the completion without stepping frames.
        void Run(const GuideAction*, Engine::GameObject*, std::function<void()> done) override {
            ++handled;
            done();
        }
        int& handled;
    };
    Ports::Stand<GuideDefaultAction>(std::make_shared<Guide>(handled));
    int done = 0;
    // The panel has no action of its own here: it passes the call to the registered default
    // action, and the callback must run exactly once.
    EXPECT_TRUE(list->HandleGuideAction({}, nullptr, [&] { ++done; }));
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(done, 1);
}

// The template is counted by its users: two panels of different classes share one loaded resource,
// and it is dropped after the last of them has closed.
TEST_F(PanelsTest, OneTemplateIsLoadedOnceForTwoPanels) {
    WriteContent("Blueprints/UI/Shared.json",
                 R"({"name": "Shared", "components": [{"type": "RectTransform"}],
                     "children": [{"name": "Title"}]})");
    const std::string name = "Resources/Blueprints/UI/Shared";
    UIMgr::OpenPanel<SharedA>(UILevel::Level2, {}, "", name);
    // The overload with the extra flag returns the panel; the one above is followed by a look-up
    // instead.
    SharedB* b = UIMgr::OpenPanel<SharedB>(UILevel::Level2, {}, false, "", name);
    SharedA* a = UIMgr::GetPanel<SharedA>();
    EXPECT_EQ(UIMgr::GetPanel<SharedB>(), b);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(Engine::FindChild(a->gameObject(), "Title"), nullptr);
    ResMgr* res = ResMgr::Instance();
    ASSERT_NE(res->GetRes(name, false), nullptr);
    // Two references but one entry: the second open found the resource already loaded.
    EXPECT_EQ(res->GetRes(name, false)->RefCount(), 2);
    EXPECT_EQ(res->Count(), 1u);

    UIMgr::ClosePanel<SharedA>();
    world.StepFrames(2);
    ASSERT_NE(res->GetRes(name, false), nullptr);
    // Closing one panel gives back one reference; the other panel keeps the template loaded.
    EXPECT_EQ(res->GetRes(name, false)->RefCount(), 1);

    UIMgr::ClosePanel<SharedB>();
    ASSERT_NE(res->GetRes(name, false), nullptr);  // still listed until the next frame
    Frame();
    // The entry goes in the next frame and not in the close itself, so an open in between would
    // still find it listed.
    EXPECT_EQ(res->GetRes(name, false), nullptr);
    EXPECT_EQ(res->Count(), 0u);
}

// Both objects come from a template whose own name is "Shared". They are renamed to the names they
// are registered under, which keeps them apart when one of them closes itself.
TEST_F(PanelsTest, ScreensOnOneTemplateAreNamedByTheirKeysAndCloseThemselves) {
    WriteContent("Blueprints/UI/Shared.json",
                 R"({"name": "Shared", "components": [{"type": "RectTransform"}], "children": [{"name": "Title"}]})");
    const std::string name = "Resources/Blueprints/UI/Shared";
    SharedA* a = UIMgr::OpenPanel<SharedA>(UILevel::Level2, {}, false, "", name);
    SharedB* b = UIMgr::OpenPanel<SharedB>(UILevel::Level2, {}, false, "", name);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "SharedA");
    EXPECT_EQ(b->gameObject()->name(), "SharedB");

    b->CloseSelf();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<SharedB>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<SharedA>(), a) << "the other screen on the template stays";
}

TEST_F(PanelsTest, BlurredOpensNeverWait) {
    // The screen capture answers at once with no picture: the typed open completes at once.
    UIMgr::OpenPanel<PanelA>(UILevel::Level1, nullptr, std::string(), std::string(), false, true);
    ASSERT_NE(UIMgr::GetPanel<PanelA>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<PanelA>()->blurTexture(), nullptr);
    // Repeats the blurred open with the 3D camera as the UI camera, since the capture must not
    // wait there either; the switch is undone at the end.
    QUIManager::Instance()->SwitchCamera(true, nullptr);
    EXPECT_EQ(QUIManager::Instance()->UICamera(), QUIManager::Instance()->mCamera3D());
    UIMgr::OpenPanel<PanelB>(UILevel::Level1, nullptr, std::string(), std::string(), false, true);
    EXPECT_NE(UIMgr::GetPanel<PanelB>(), nullptr);
    QUIManager::Instance()->SwitchCamera(false, nullptr);
    EXPECT_EQ(QUIManager::Instance()->UICamera(), QUIManager::Instance()->mCamera2D());
}

// The fifth argument asks for the fade. Alpha is 0 as soon as the open returns, so the panel does
// not flash at full strength first, and it reaches 1 within 0.2 s.
TEST_F(PanelsTest, AFadeInStartsTransparent) {
    UIMgr::OpenPanel<PanelA>(UILevel::Level1, nullptr, std::string(), std::string(), true);
    auto* group = UIMgr::GetPanel<PanelA>()->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 0.0f);
    world.Step(0.2);
    EXPECT_EQ(group->alpha(), 1.0f);
}

// The design size is 750 by 1334. The first two screens are no wider in proportion and get no
// margin. The third, scaled to the design height, is 1536 / 2048 * 1334 = 1000.5 wide, which
// leaves (1000.5 - 750) / 2 = 125.25 on each side.
TEST_F(PanelsTest, WideScreensGetEqualSideMarginsOnEveryLayerRoot) {
    struct Case {
        int width, height;
        float padding;  // design pixels; 0: not a wide screen
    } cases[] = {
        {750, 1334, 0},
        {1080, 2340, 0},
        {1536, 2048, (1536.0f / 2048.0f * 1334.0f - 750.0f) * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The root takes its measures when it is built, so the old one has to be gone before the
        // resolution changes.
        QUIManager::TearDown();
        Frame();
        ASSERT_TRUE(Engine::Screen::SetResolution(c.width, c.height));
        QUIManager* ui = QUIManager::Instance();
        EXPECT_EQ(ui->IsPad(), c.padding > 0);
        EXPECT_FLOAT_EQ(ui->GetPadPaddingWidth(false), c.padding);
        // With true the margin is given in screen pixels: 125.25 * 2048 / 1334 is about 192.3.
        EXPECT_FLOAT_EQ(ui->GetPadPaddingWidth(true), c.padding * c.height / 1334.0f);
        for (AutoLayerTag tag : {AutoLayerTag::Lv1, AutoLayerTag::Top}) {
            auto* rect = dynamic_cast<Engine::RectTransform*>(ui->LayerLogic()->LayerRoot(tag)->transform());
            EXPECT_FLOAT_EQ(rect->offsetMin().x, c.padding);
            // The right offset is negative because it is measured inwards from the parent's right
            // edge.
            EXPECT_FLOAT_EQ(rect->offsetMax().x, -c.padding);
        }
        EXPECT_EQ(ui->PadPadding()->gameObject()->activeSelf(), c.padding > 0);
        const Engine::Rect display = ui->GetDisplayRect();
        EXPECT_FLOAT_EQ(display.x, c.padding);
        // A wide screen is fitted by height, giving 750 + 2 * 125.25 = 1000.5 by 1334. Others are
        // fitted by width: 1080 by 2340 gives 750 by 1625.
        EXPECT_FLOAT_EQ(display.width, c.padding > 0 ? 750 + 2 * c.padding : 750);
        EXPECT_FLOAT_EQ(display.height, c.padding > 0 ? 1334 : 750.0f * c.height / c.width);
    }
}

// The restart reaches the UI through a port, which RegisterUiServices has to fill first. The stack
// is gone as soon as the call returns, the panels one frame later.
TEST_F(PanelsTest, TheRestartStepTearsTheUIRootDown) {
    RegisterUiServices();
    UIMgr::OpenPanel<PanelA>(UILevel::Level1);
    Engine::Ref<PanelA> a = UIMgr::GetPanel<PanelA>();
    ASSERT_TRUE(QUIPanelStack::Exists());
    ASSERT_NE(Ports::Find<UiRestart>(), nullptr);
    Ports::Find<UiRestart>()->TearDown();
    EXPECT_FALSE(QUIPanelStack::Exists());
    Frame();
    EXPECT_FALSE(a.Get());
    EXPECT_EQ(UIMgr::GetPanel<PanelA>(), nullptr);
    // The next use builds a fresh root with fresh counters.
    UIMgr::OpenPanel<PanelB>(UILevel::Level1);
    // 2030 is the number of a first Level1 panel, so the step taken before the restart was not
    // carried over.
    EXPECT_EQ(UIMgr::GetPanel<PanelB>()->LayerSortIndex(), 2030);
    EXPECT_EQ(QUIPanelStack::Instance().Stack(0).size(), 1u);
}

// Sends messages straight to the lock manager and reads its public state after each one.
TEST_F(PanelsTest, FrameworkMessagesReachTheirManager) {
    auto* lock = UIEventLockManager::Instance();
    ASSERT_NE(lock, nullptr);
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    // Clears the log before sending, so a message found afterwards belongs to this step.
    auto send = [&](QMsgPtr msg) {
        Engine::Log::ClearCaptured();
        lock->SendMsg(msg);
    };
    struct Step {
        QMsgPtr msg;
        Engine::GameObject* holderAfter;
        const char* log;  // nullptr: none of the lock messages
    };
    // The order matters, since each row starts from the holder the row before left. Only the
    // holder can be unlocked, and while it holds, a lock for the same or another object is refused
    // with the holder unchanged.
    const Step steps[] = {
        {std::make_shared<UILockObjEventMsg>(a), a, nullptr},
        {std::make_shared<UILockObjEventMsg>(a), a, "error: curLockedObj is already seted"},
        {std::make_shared<UILockObjEventMsg>(b), a, "error: pre obj need unlocked"},
        {std::make_shared<UIUnlockObjEventMsg>(b), a, "error: pre obj need unlocked"},
        {std::make_shared<UIUnlockObjEventMsg>(a), nullptr, nullptr},
        {std::make_shared<UIUnlockObjEventMsg>(a), nullptr, "error: curLockedObj is already unlocked"},
    };
    for (const Step& s : steps) {
        send(s.msg);
        EXPECT_EQ(lock->LockedObj.Get(), s.holderAfter);
        if (s.log) {
            EXPECT_TRUE(world.LogContains(s.log)) << s.log;
        }
        // A refused message counts as handled too.
        EXPECT_TRUE(s.msg->Processed);
    }
    // The click lock and the general lock are separate flags: this message sets the first and must
    // leave the second alone.
    send(std::make_shared<UILockOnClickEventMsg>(0.5f));
    EXPECT_TRUE(lock->LockBtnOnClick);
    EXPECT_FALSE(lock->Lock);
    send(std::make_shared<LockMsg>());
    EXPECT_TRUE(lock->Lock);
    send(std::make_shared<UnLockMsg>());
    EXPECT_FALSE(lock->Lock);

    // Another block goes to the bus by its id (a pooled message goes back to its pool).
    int seen = 0;
    EventToken token = QEventSystem::Subscribe(15007, [&](int, const EventArgs&) { ++seen; });
    // This id is not handled by the lock manager itself, so the subscriber on the event bus has to
    // receive it, once.
    lock->SendEvent(15007);
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace Norvane
