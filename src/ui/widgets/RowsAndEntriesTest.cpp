/*
 * Drives list rows, button feedback, feature entry points and the jump button in a simulated
 * world. Widgets that are tapped cover (300..450, 600..680), so the taps at (375, 640) hit their
 * centre. The feature entries run against fake ports from InstallFakes that append to one log,
 * which lets a test compare a whole sequence of calls across features. Toasts are instead counted
 * in the pop-up queue, which has to be paused first so that they stay there.
 */
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/widgets/FigureCollectionLock.h"
#include "ui/widgets/EntryPortsTestSupport.h"
#include "ui/widgets/LoadingScreen.h"
#include "ui/widgets/RewardDisplay.h"
#include "ui/widgets/ItemDataView.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/OpenFigureShelf.h"
#include "ui/widgets/OpenNewCardUnlock.h"
#include "ui/widgets/PointerEventListener.h"
#include "ui/widgets/JumpHelp.h"
#include "ui/widgets/UGUIHelper.h"
#include "ui/widgets/UIButtonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

class MailRow : public ItemDataView {
public:
    std::string ComponentName() const override { return "MailRow"; }
    void SetItemData(const std::any& data, int index, int curIdx) override {
        ItemDataView::SetItemData(data, index, curIdx);
        // The click callback receives ClickData, so the row has to replace it with each new entry;
        // otherwise a recycled row would report its old entry.
        ClickData = data;
    }
};

TEST(ListRows, WiredTwiceReportsOnceAndAReusedRowReportsItsNewIndex) {
    testkit::TestWorld world;
    Image* img = MakeImage("Row", MakeCanvas(), 300, 600, 150, 80);
    auto* row = img->gameObject()->AddComponent<MailRow>();
    row->itemBtn = img->gameObject()->AddComponent<Button>();
    std::vector<std::pair<int, std::string>> clicks;
    int longPresses = 0;
    row->InitItem();
    // The repeated call is deliberate: wiring a row again must not add a second listener, or one
    // tap would report twice. The listener counts below check this directly.
    row->InitItem();
    // Assigned after InitItem, so the wiring has to look the callbacks up when the event arrives.
    // The any_cast throws if the row hands over anything but a std::string.
    row->onItemClick = [&](int i, const std::any& d) { clicks.emplace_back(i, std::any_cast<std::string>(d)); };
    row->onItemLongPress = [&](int, const std::any&) { ++longPresses; };
    auto* listener = img->gameObject()->GetComponent<PointerEventListener>();
    EXPECT_EQ(listener->onClick.listenerCount(), 1u);
    EXPECT_EQ(listener->onLongPressTrigger.listenerCount(), 1u);

    row->SetItemData(std::string("first"), 3, -1);
    world.StepFrames(1);
    world.Tap({375, 640});
    row->SetItemData(std::string("second"), 8, -1);  // recycled for another entry
    world.Tap({375, 640});
    // Forty frames are long enough for a long press. The list of clicks still ends with the second
    // tap, so the release after a long press must not count as a click.
    Input::Hold({375, 640}, 40);
    world.RunInput();
    EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{3, "first"}, {8, "second"}}));
    EXPECT_EQ(longPresses, 1);
}

TEST(ListRows, SpacerTakesItsEntrysHeightAndALineWiresItsViews) {
    testkit::TestWorld world;
    // A minimal entry that carries only its height.
    struct Gap : ICellHeight {
        float h;
        explicit Gap(float v) : h(v) {}
        float ItemHeight() const override { return h; }
        void SetItemHeight(float v) override { h = v; }
    };
    GameObject* canvas = MakeCanvas();
    auto* spacer = uitest::MakeRect("Spacer", canvas, 0, 0, 300, 40)->AddComponent<EmptySpaceListItem>();
    // The outer conversion to shared_ptr<ICellHeight> is needed because std::any matches the exact
    // stored type: a shared_ptr<Gap> would not be found by a cast to the interface pointer. Only
    // the height changes, from 40 to 120; the width stays 300.
    spacer->SetItemData(std::shared_ptr<ICellHeight>(std::make_shared<Gap>(120)), 2, -1);
    EXPECT_EQ(uitest::RectOf(spacer->gameObject())->size(), (Vector2{300, 120}));
    // An entry of the wrong type keeps the height at 120 but still updates the index to 3.
    spacer->SetItemData(std::string("not a height"), 3, -1);  // ignored, logged
    EXPECT_EQ(uitest::RectOf(spacer->gameObject())->size(), (Vector2{300, 120}));
    EXPECT_EQ(spacer->itemIdx, 3);

    GameObject* line = uitest::MakeRect("Line", canvas, 0, 200, 400, 80);
    auto* multi = line->AddComponent<MultiDataItem>();
    for (int i = 0; i < 4; ++i) {
        Image* cell = MakeImage("Cell" + std::to_string(i), line, static_cast<float>(i * 100), 0, 90, 80);
        cell->gameObject()->AddComponent<MailRow>()->itemBtn = cell->gameObject()->AddComponent<Button>();
    }
    // Collects the cells already placed under the line, so it has to run after they are built and
    // before InitItem, which wires what was collected.
    multi->GetChild();
    ASSERT_EQ(multi->items.size(), 4u);
    multi->InitItem();
    multi->InitItem();
    for (auto& v : multi->items)
        EXPECT_EQ(v->gameObject()->GetComponent<PointerEventListener>()->onClick.listenerCount(), 1u);
}

// Counts how often the button animation runs its action.
struct Relay : Component, IActionable {
    int done = 0;
    void Do(UIButtonAnimation*) override { ++done; }
};

TEST(ButtonFeedback, AClickQueuesItsActionForTheNextRelease) {
    testkit::TestWorld world;
    Image* img = MakeImage("Btn", MakeCanvas(), 300, 600, 150, 80);
    auto* anim = img->gameObject()->AddComponent<UIButtonAnimation>();
    anim->Transform = img->transform();
    img->gameObject()->AddComponent<UIScale>();
    auto* action = img->gameObject()->AddComponent<Relay>();
    world.StepFrames(1);
    // The click comes after the release within one tap, so this first tap only queues the action.
    // The release of the second tap runs it, which takes done from 0 to 1.
    world.Tap({375, 640});
    EXPECT_EQ(action->done, 0);
    EXPECT_EQ(anim->queuedActions(), 1u);
    world.Tap({375, 640});
    EXPECT_EQ(action->done, 1);
    world.Step(1);
    EXPECT_NEAR(img->transform()->localScale().x, 1.0f, 1e-4);  // the tap ended outside: back to 1
}

TEST(ButtonFeedback, HoverGrowsAndShrinksBackToItsOldPlace) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    Image* img = MakeImage("Btn", canvas, 300, 600, 150, 80);
    // A second sibling gives the button somewhere to move: it starts at index 0 and must go to
    // index 1, the last place, while hovered.
    MakeImage("Other", canvas, 0, 0, 10, 10);
    auto* anim = img->gameObject()->AddComponent<UIButtonAnimation>();
    anim->Transform = img->transform();
    auto* scale = img->gameObject()->AddComponent<UIScale>();
    world.StepFrames(1);
    // The handlers are called directly with blank event data, so hovering does not depend on a
    // simulated pointer.
    PointerEventData data;
    anim->OnPointerEnter(data);
    EXPECT_EQ(img->transform()->GetSiblingIndex(), 1u);
    world.Step(0.3);
    EXPECT_NEAR(img->transform()->localScale().x, 1.05f, 1e-4);
    anim->OnPointerExit(data);
    // After 0.1 seconds the shrink is still running and the button must stay in front; after 0.3
    // seconds in total it is back at scale 1 and index 0.
    world.Step(0.1);
    EXPECT_EQ(img->transform()->GetSiblingIndex(), 1u);  // not before the shrink completes
    world.Step(0.2);
    EXPECT_NEAR(img->transform()->localScale().x, 1.0f, 1e-4);
    EXPECT_EQ(img->transform()->GetSiblingIndex(), 0u);
    EXPECT_FALSE(scale->isOverButton());
}

struct EntryFakes {
    std::vector<std::string> log;
    int figureState = 0;
};

// The fakes and entry handlers keep a reference to f, so f must outlive the port calls made
// through them. Tests that loop therefore create a new f and install again in each round.
void InstallFakes(EntryFakes& f) {
    struct Loading final : LoadingScreen {
        EntryFakes& f;
        explicit Loading(EntryFakes& fakes) : f(fakes) {}
        std::shared_ptr<LoadingRow> RandomRow(int system) override {
            f.log.push_back("loading row " + std::to_string(system));
            // A null row is passed on to Open, which ignores it here.
            return nullptr;
        }
        void Open(const std::string& scene, std::shared_ptr<LoadingRow>, std::function<void()> loaded) override {
            f.log.push_back("load " + scene);
            // Reports the scene as loaded at once, so whatever follows the load is logged before
            // Open returns.
            loaded();
        }
    };
    Ports::Stand<LoadingScreen>(std::make_shared<Loading>(f));
    struct Lock final : FigureCollectionLock {
        EntryFakes& f;
        explicit Lock(EntryFakes& fakes) : f(fakes) {}
        int State() override { return f.figureState; }
    };
    Ports::Stand<FigureCollectionLock>(std::make_shared<Lock>(f));
    struct Rewards final : RewardDisplay {
        EntryFakes& f;
        explicit Rewards(EntryFakes& fakes) : f(fakes) {}
        void ShowToast(const RewardItem& i) override { f.log.push_back("reward " + std::to_string(i.item_id)); }
        void ShowBox(const std::vector<RewardItem>& items) override {
            f.log.push_back("box " + std::to_string(items.size()));
        }
        std::optional<RewardItemRow> Row(int id) override {
            // Ids 100 to 199 act as cards, whose effect_1 is ten times the id: item 101 leads to
            // card 1010. Id 999 has no row, and other ids are ordinary items.
            if (id >= 100 && id < 200) return RewardItemRow{1, 1, id * 10};  // cards
            if (id == 999) return std::nullopt;
            return RewardItemRow{2, 0, 0};
        }
    };
    Ports::Stand<RewardDisplay>(std::make_shared<Rewards>(f));
    Ports::StandEntry<OpenFigureShelf>([&f](const OpenFigureShelf& a) {
        f.log.push_back("open ModelsPanel " + std::to_string(a.mapSceneId));
    });
    Ports::StandEntry<OpenNewCardUnlock>([&f](const OpenNewCardUnlock& a) { f.log.push_back("card panel " + std::to_string(a.cardId)); });
}

// The toasts waiting in the paused pop-up queue.
std::size_t WaitingToasts() {
    // Counts only toasts still queued, so the result is meaningful while popping is paused.
    std::size_t n = 0;
    for (const PopWndParam& p : PopWndManager::Instance()->waiting())
        if (p.wndName == MessageTips::NAME) ++n;
    return n;
}

TEST(FeatureEntries, FiguresAreGatedBelowZeroOnly) {
    testkit::TestWorld world;
    PopWndManager::Instance()->PausePop(true);
    for (int state : {-1, 0}) {
        EntryFakes f;
        f.figureState = state;
        InstallFakes(f);
        // The queue is shared and keeps toasts from earlier rounds, so the test compares against
        // the count before the call rather than against zero.
        const std::size_t toasts = WaitingToasts();
        UGUIHelper::HandleEnterModel(44);
        if (state < 0) {
            EXPECT_TRUE(f.log.empty());
            EXPECT_EQ(WaitingToasts(), toasts + 1) << "the locked collection's toast";
        } else {
            // State 0 already counts as open: the loading row is picked first, then the scene
            // loads, and the shelf opens with the id given, 44.
            EXPECT_EQ(f.log, (std::vector<std::string>{"loading row 6", "load Lead", "open ModelsPanel 44"}));
            EXPECT_EQ(WaitingToasts(), toasts);
        }
    }
    PopWndManager::Instance()->ClearRP();
}

TEST(FeatureEntries, RewardTipsToastNonCardsAndOpenThePanelForTheFirstCardOnly) {
    testkit::TestWorld world;
    // Toasts keep the order of the items, while the card panel comes last even when the card stood
    // earlier: {5, 101, 6, 999} toasts 5, 6 and 999, then opens 1010. An item without a row is
    // toasted, a second card such as 102 adds nothing, and an empty list does nothing.
    struct Case {
        std::vector<int> ids;
        std::vector<std::string> expected;
    } cases[] = {
        {{101, 102}, {"card panel 1010"}},
        {{5, 101, 6, 999}, {"reward 5", "reward 6", "reward 999", "card panel 1010"}},
        {{5}, {"reward 5"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EntryFakes f;
        InstallFakes(f);
        std::vector<RewardItem> items;
        // Only the id varies; the count is 1 and the remaining fields are 0.
        for (int id : c.ids) items.push_back(RewardItem{0, id, 1, 0, 0});
        UGUIHelper::ShowRewardTips(items);
        EXPECT_EQ(f.log, c.expected);
    }
}

TEST(SceneBehaviour, JumpButtonWithoutRowKeepsItsLabelAndStillOpensTheHub) {
    testkit::TestWorld world;
    Image* img = MakeImage("Jump", MakeCanvas(), 300, 600, 150, 80);
    std::vector<int> opened;
    uitest::StandJumpNames([](int id) -> std::optional<std::string> {
        if (id == 5) return std::string("Go shop");
        return std::nullopt;
    });
    Ports::StandEntry<OpenCommonJump>([&](const OpenCommonJump& a) { opened.push_back(a.skipId); });
    auto* label = uitest::MakeRect("Label", img->gameObject(), 0, 0, 10, 10)->AddComponent<Text>();
    label->SetText("old");
    // The object is inactive while the jump gets its button and label, so both are in place when
    // it is switched on.
    img->gameObject()->SetActive(false);
    auto* jump = img->gameObject()->AddComponent<JumpHelp>();
    jump->button = img->gameObject()->AddComponent<Button>();
    jump->btnlbl = label;
    img->gameObject()->SetActive(true);
    int callbacks = 0;
    // Id 77 has no name, so the label keeps its old text. The second SetData replaces the callback
    // as well as the id, which is why the tap opens 5 and the counter stays at 0.
    jump->SetData(77, [&] { ++callbacks; });
    EXPECT_EQ(label->text(), "old");
    jump->SetData(5, nullptr);
    EXPECT_EQ(label->text(), "Go shop");
    world.StepFrames(1);
    world.Tap({375, 640});
    EXPECT_EQ(opened, (std::vector<int>{5}));
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
