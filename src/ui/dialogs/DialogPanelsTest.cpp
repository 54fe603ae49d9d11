// The small shared panels: tip and effect panels, the help panel, the check-point node and the
// network wait masks, driven through a test world.
#include "testkit/TestWorld.h"
#include "ui/dialogs/CheckPointNode.h"
#include "ui/dialogs/EffectPanel.h"
#include "ui/dialogs/HelpPanel.h"
#include "ui/dialogs/NetWaitMaskPanel.h"
#include "ui/dialogs/NetWaitMaskView.h"
#include "ui/dialogs/ShowMaskTipsPanel.h"
#include "ui/dialogs/ShowTipsPanel.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/dialogs/TipsHelpPanel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/PointerEventListener.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Norvane::dialogpaneltest {

namespace {

// ASSERT_NE returns from this helper only: after a null button the failure is recorded, but the
// calling test goes on.
void Click(Engine::Button* button) {
    ASSERT_NE(button, nullptr);
    // Buttons are bound either on the pointer listener or on the button's own click event.
    if (auto* listener = button->gameObject()->GetComponent<PointerEventListener>())
        listener->onClick.Invoke();
    else
        button->onClick.Invoke();
}

float HeightOf(Engine::Component* c) {
    return c->gameObject()->GetOrAddComponent<Engine::RectTransform>()->sizeDelta().y;
}

// The height one line of a text takes with the template's defaults.
float LineHeight() {
    // Measured from a real text instead of written as a number, so the heights the tests expect
    // follow the engine's default font settings.
    auto* probe = Engine::GameObject::Create("probe")->AddComponent<Engine::Text>();
    return probe->lineHeight();
}

// Joins n lines of "a" with n - 1 line breaks and no trailing one: Lines(3) is "a\na\na", Lines(0)
// is empty. The text's height should then be n times LineHeight().
std::string Lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += i ? "\na" : "a";
    return text;
}

}  // namespace

class DialogPanelsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so tests do not share a world. The cases
    // looped over inside one test do share it, which is why they close their panel before the next
    // case opens one.
    testkit::TestWorld world;
};

TEST_F(DialogPanelsTest, SpecialEffectFadesAndClosesOnItsOwnOnlyWithAutoClose) {
    struct Case {
        const char* name;
        bool autoClose;
        bool fadeClose;       // FadeClose called once faded in
        double aliveUntil;    // still open at this time
        double goneBy;        // closed by this time (0: stays open)
    } cases[] = {
        {"auto close, 0.6 + 0.1 + 0.6", true, false, 1.25, 1.4},
        {"no auto close stays", false, false, 3.0, 0},
        {"no auto close, FadeClose after 1 s", false, true, 1.5, 1.7},
    };
    // Times count from the opening of the panel. With auto close the sequence ends at 0.6 + 0.1 +
    // 0.6 = 1.3 s, between the checks at 1.25 and 1.4. FadeClose at 1.0 s needs only the 0.6 s
    // leave time and ends at 1.6 s, between 1.5 and 1.7.
    for (const auto& c : cases) {
        auto data = std::make_shared<SpecialEffectPanelData>();
        data->color = Engine::Color{0, 0, 0, 0.8f};
        data->autoClose = c.autoClose;
        data->entertime = 0.6f;
        data->staytime = 0.1f;
        data->leavetime = 0.6f;
        auto* panel = UIMgr::OpenPanel<SpecialEffectPanel>(UILevel::Level2, data, false);
        ASSERT_NE(panel, nullptr) << c.name;
        Engine::Image* image = panel->effectImage();
        EXPECT_EQ(image->sprite(), "") << c.name << ": no picture name gives a plain colour";
        EXPECT_FLOAT_EQ(image->color().a, 0) << c.name;
        // 0.65 s falls in the short stay, after the fade-in ends at 0.6 s and before the fade-out
        // can start at 0.7 s, so the alpha is at its full 0.8 in every case.
        world.Step(0.65);
        EXPECT_NEAR(image->color().a, 0.8f, 1e-3) << c.name << ": faded in to the colour's alpha";
        EXPECT_FLOAT_EQ(image->color().r, 0) << c.name;
        if (c.fadeClose) {
            world.Step(0.35);
            panel->FadeClose();
        }
        // Steps are relative: the clock stands at 1.0 s after the FadeClose branch (0.65 + 0.35)
        // and at 0.65 s otherwise. The FadeClose case thus steps 1.5 - 1.0 = 0.5 s.
        world.Step(c.aliveUntil - (c.fadeClose ? 1.0 : 0.65));
        EXPECT_NE(UIMgr::GetPanel<SpecialEffectPanel>(), nullptr) << c.name;
        if (c.goneBy > 0) {
            world.Step(c.goneBy - c.aliveUntil);
            EXPECT_EQ(UIMgr::GetPanel<SpecialEffectPanel>(), nullptr) << c.name;
        } else {
            // The image belongs to the panel, so it is read again only in this branch, where the
            // panel is still open. Closing by hand then leaves nothing behind for the next case.
            EXPECT_NEAR(image->color().a, 0.8f, 1e-3) << c.name;
            UIMgr::ClosePanel<SpecialEffectPanel>();
            world.StepFrames(1);
        }
    }
}

TEST_F(DialogPanelsTest, TipsHelpPanelSizesItsScrollAreaPicksItsFrameAndCloses) {
    const float line = LineHeight();
    ASSERT_GT(line, 0);
    // The cast rounds down, so the text is at most 400 high: a line height of 30 would give 13
    // lines and 390. The case expects middleLines * line, not 400, and holds only while that lies
    // between kMinHeight and kMaxHeight.
    const int middleLines = static_cast<int>(400 / line);
    struct Case {
        const char* name;
        UIDataPtr data;
        float height;
        bool firstFrame;
    } cases[] = {
        {"one line, first frame", [] { auto d = std::make_shared<TipsHelpPanelData>(); d->content = "a"; d->type = 1; return d; }(),
         TipsHelpPanel::kMinHeight, true},
        {"tall text", [] { auto d = std::make_shared<TipsHelpPanelData>(); d->content = Lines(200); d->type = 2; return d; }(),
         TipsHelpPanel::kMaxHeight, false},
        {"in between", [&] { auto d = std::make_shared<TipsHelpPanelData>(); d->content = Lines(middleLines); d->type = 1; return d; }(),
         middleLines * line, true},
        {"data of another type", std::make_shared<UIPanelData>(), TipsHelpPanel::kMinHeight, false},
    };
    // Exactly one frame is active in each case: type 1 shows frame1, while type 2 and data of
    // another type show frame2. Data of another type also counts as an empty text and gets the
    // minimum height.
    for (const auto& c : cases) {
        auto* panel = UIMgr::OpenPanel<TipsHelpPanel>(UILevel::Level3, c.data, false);
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_NEAR(HeightOf(panel->scrollView()), c.height, 1e-3) << c.name;
        EXPECT_EQ(panel->frame1()->activeSelf(), c.firstFrame) << c.name;
        EXPECT_EQ(panel->frame2()->activeSelf(), !c.firstFrame) << c.name;
        Click(panel->closeButton());
        world.StepFrames(1);
        EXPECT_EQ(UIMgr::GetPanel<TipsHelpPanel>(), nullptr) << c.name;
    }
    // The loop checks only size and frames, so the panel is opened once more with plain
    // UIPanelData to see that its text is empty and not the template's or an earlier case's.
    auto* panel = UIMgr::OpenPanel<TipsHelpPanel>(UILevel::Level3, std::make_shared<UIPanelData>(), false);
    EXPECT_EQ(panel->text()->text(), "");
}

TEST_F(DialogPanelsTest, ShowMaskTipsSlidesInStaysSlidesOutThenCloses) {
    auto data = std::make_shared<ShowMaskTipsPanelData>();
    data->content = "清晨";
    data->entertime = 0.4f;
    data->staytime = 1.0f;
    data->leavetime = 0.4f;
    auto* panel = UIMgr::OpenPanel<ShowMaskTipsPanel>(UILevel::Level3, data, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text()->text(), "清晨");
    EXPECT_FLOAT_EQ(panel->bar()->anchoredPosition().y, ShowMaskTipsPanel::kStartY);
    // The bar slides in until 0.4 s, stays until 1.4 s and leaves until 1.8 s. At 1.2 s it must
    // rest at y = 0.
    world.Step(1.2);  // in, then staying
    EXPECT_NEAR(panel->bar()->anchoredPosition().y, 0, 1e-3);
    // The clock is now at 1.7 s, 0.3 s into the 0.4 s slide out, so the bar is strictly between
    // its rest position and kEndY and the panel is still open.
    world.Step(0.5);  // leaving
    const float y = panel->bar()->anchoredPosition().y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, ShowMaskTipsPanel::kEndY);
    EXPECT_NE(UIMgr::GetPanel<ShowMaskTipsPanel>(), nullptr);
    world.Step(0.2);  // 1.9 s: the 1.8 s sequence has ended
    EXPECT_EQ(UIMgr::GetPanel<ShowMaskTipsPanel>(), nullptr);
}

TEST_F(DialogPanelsTest, ShowTipsClosesByTimeOrByOneBackPress) {
    struct Case {
        const char* name;
        bool autoClose;
        int backPresses;
        double aliveAt;
        double goneBy;  // 0: stays open
    } cases[] = {
        {"auto close after 1 s + 0.5 s, back ignored", true, 2, 1.4, 1.6},
        {"back pressed twice fades once", false, 2, 0.45, 0.55},
        {"no auto close, no press stays", false, 0, 3.0, 0},
    };
    // A fade lasts 0.5 s. With auto close it starts at 1 s and ends at 1.5 s, between the checks
    // at 1.4 and 1.6. Without it the first press starts the fade at 0 s, so the panel goes at 0.5
    // s, between 0.45 and 0.55.
    for (const auto& c : cases) {
        auto data = std::make_shared<ShowTipsPanelData>();
        data->content = "hint";
        data->autoClose = c.autoClose;
        auto* panel = UIMgr::OpenPanel<ShowTipsPanel>(UILevel::Level3, data, false);
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_EQ(panel->text()->text(), "hint") << c.name;
        EXPECT_FLOAT_EQ(panel->group()->alpha(), 1) << c.name;
        // The second press comes 0.2 s into the fade. Were it to restart the fade, the panel would
        // last until 0.7 s and still be found at the 0.55 s check.
        for (int i = 0; i < c.backPresses; ++i) {
            Click(panel->backButton());
            if (i == 0) world.Step(0.2);
        }
        // A back press starts closing only without auto close; in the auto-close case the same two
        // presses must leave the flag false.
        EXPECT_EQ(panel->closing(), !c.autoClose && c.backPresses > 0) << c.name;
        // The loop above has already used 0.2 s when there were presses, whatever their number,
        // because it steps only after the first one.
        world.Step(c.aliveAt - (c.backPresses ? 0.2 : 0));
        EXPECT_NE(UIMgr::GetPanel<ShowTipsPanel>(), nullptr) << c.name;
        if (c.goneBy > 0) {
            world.Step(c.goneBy - c.aliveAt);
            EXPECT_EQ(UIMgr::GetPanel<ShowTipsPanel>(), nullptr) << c.name;
        } else {
            EXPECT_FLOAT_EQ(panel->group()->alpha(), 1) << c.name;
            UIMgr::ClosePanel<ShowTipsPanel>();
            world.StepFrames(1);
        }
    }
}

TEST_F(DialogPanelsTest, ClickEffectPlaysAtTheTouchPointUnlessSwitchedOff) {
    auto* panel = UIMgr::OpenPanel<EffectPanel>(UILevel::AlwayTop, nullptr, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->LayerSortIndex(), EffectPanel::kSortIndex);
    // Converts a screen point the way the effect has to be placed: local to touchRoot, seen
    // through the panel's root camera. It uses EXPECT_TRUE because the ASSERT macros need a
    // function returning void.
    auto expectedAt = [&](Engine::Vector2 screen) {
        Engine::Vector2 local{};
        EXPECT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel->touchRoot(), screen,
                                                                                     panel->RootCamera(), local));
        return local;
    };

    // The switched-off tap has to come first: clickEffect() is still null then, whereas after a
    // tap that plays it returns an object and the check would prove nothing.
    panel->SwitchEfx(false);
    Engine::Input::Tap({120, 300});
    world.StepFrames(3);
    EXPECT_EQ(panel->clickEffect(), nullptr) << "switched off: nothing plays";

    panel->SwitchEfx(true);
    // Two points far apart show that the effect follows each tap; with one point, an effect stuck
    // at its first position would pass.
    const Engine::Vector2 points[] = {{120, 300}, {400, 50}};
    for (auto p : points) {
        Engine::Input::Tap(p);
        world.StepFrames(3);
        Engine::GameObject* efx = panel->clickEffect();
        ASSERT_NE(efx, nullptr);
        EXPECT_EQ(efx->name(), EffectPanel::kEffectName);
        EXPECT_TRUE(efx->activeSelf());
        const Engine::Vector2 local = expectedAt(p);
        EXPECT_NEAR(efx->transform()->localPosition().x, local.x, 1e-3);
        EXPECT_NEAR(efx->transform()->localPosition().y, local.y, 1e-3);
    }
}

TEST_F(DialogPanelsTest, HelpPanelSizesItsViewForTextOrPicture) {
    // The picture sizes come from small JSON files written into the test world's content folder.
    // They must exist before the panels open, and nosize.json has neither width nor height, to
    // cover a picture of unknown size.
    const std::filesystem::path folder = std::filesystem::path(world.contentPath()) / "Textures/Texture/Other";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "tall.json") << R"({"width": 1200, "height": 2400})";
    std::ofstream(folder / "wide.json") << R"({"width": 1200, "height": 1000})";
    std::ofstream(folder / "nosize.json") << R"({})";

    const float line = LineHeight();
    // Rounded down as in the tips panel test: a line height of 30 would give 18 lines, 540 high,
    // and both the view and the content are expected to have exactly that height.
    const int middleLines = static_cast<int>(560 / line);
    struct Case {
        const char* name;
        std::string content, picName;
        float view, content_;
        bool picture;
    } cases[] = {
        {"one line", "a", "", HelpPanel::kTextMinHeight, line, false},
        {"long text scrolls", Lines(200), "", HelpPanel::kTextMaxHeight, 200 * line, false},
        {"text in between", Lines(middleLines), "", middleLines * line, middleLines * line, false},
        {"tall picture wins over text", "ignored", "tall", 1000, 1200, true},
        {"wide picture", "", "wide", 670, 500, true},
        {"picture without a size", "", "nosize", 670, 0, true},
    };
    // The view is clamped, the content is not. Both sized pictures are 1200 wide and come out at
    // half height: 2400 becomes 1200 in a view capped at 1000, and 1000 becomes 500 in a view held
    // at 670. Without a size the content is 0 and the view again 670. One line of text likewise
    // keeps its own height inside a kTextMinHeight view.
    for (const auto& c : cases) {
        auto data = std::make_shared<HelpPanelData>();
        data->content = c.content;
        data->picName = c.picName;
        auto* panel = UIMgr::OpenPanel<HelpPanel>(UILevel::Level3, data, false);
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_NEAR(HeightOf(panel->scrollView()), c.view, 1e-3) << c.name;
        EXPECT_NEAR(panel->scrollView()->content()->sizeDelta().y, c.content_, 1e-3) << c.name;
        EXPECT_EQ(panel->picture()->gameObject()->activeSelf(), c.picture) << c.name;
        if (c.picture) {
            // The picture replaces the text even when both are given: the "tall" case passes
            // "ignored" as its content, which must not appear.
            EXPECT_EQ(panel->text()->text(), "") << c.name;
            // The picture without a size has no expected dimensions, so its width and height are
            // left unchecked.
            if (c.content_ > 0) {
                const Engine::Vector2 size = panel->picture()->gameObject()->GetOrAddComponent<Engine::RectTransform>()->sizeDelta();
                EXPECT_FLOAT_EQ(size.x, HelpPanel::kPicWidth) << c.name;
                EXPECT_FLOAT_EQ(size.y, c.content_) << c.name;
            }
        } else {
            EXPECT_EQ(panel->text()->text(), c.content) << c.name;
        }
        Click(panel->closeButton());
        world.StepFrames(1);
        EXPECT_EQ(UIMgr::GetPanel<HelpPanel>(), nullptr) << c.name;
    }
    auto* panel = UIMgr::OpenPanel<HelpPanel>(UILevel::Level3, std::make_shared<TipsHelpPanelData>(), false);
    EXPECT_EQ(panel->text()->text(), "") << "data of another type shows an empty text";
    EXPECT_FALSE(panel->picture()->gameObject()->activeSelf());
}

TEST_F(DialogPanelsTest, CheckPointNodeViewFollowsItsType) {
    struct Case {
        int type;
        bool nodeShown, redShown;
    } cases[] = {
        {static_cast<int>(CheckPointNodeType::ACTIVEUNREADED), true, true},
        {static_cast<int>(CheckPointNodeType::ACTIVEREADED), true, false},
        {3, true, false},  // unknown: unchanged
        {static_cast<int>(CheckPointNodeType::ACTIVEUNREADED), true, true},
        {static_cast<int>(CheckPointNodeType::NOTACTIVE), false, true},
    };
    auto* node = UIMgr::OpenPanel<CheckPointNode>(UILevel::Level1, nullptr, false);
    ASSERT_NE(node, nullptr);
    node->redDot()->gameObject()->SetActive(true);
    // One node runs through all the cases, so their order matters. Type 3 follows ACTIVEREADED and
    // must keep its state: node shown, dot hidden. The last case follows ACTIVEUNREADED: NOTACTIVE
    // hides the node but leaves the dot's own flag on, so redShown stays true.
    for (const auto& c : cases) {
        node->InitView(c.type);
        EXPECT_EQ(node->gameObject()->activeSelf(), c.nodeShown) << c.type;
        EXPECT_EQ(node->redDot()->gameObject()->activeSelf(), c.redShown) << c.type;
    }
    // In UTF-8 the first character of this title takes three bytes, so ClickLine has to cut at a
    // character boundary; taking one byte would leave a broken string. An empty title adds nothing
    // between the two fixed parts.
    node->title()->SetText("第一章");
    EXPECT_EQ(node->ClickLine(), "开始第关卡") << "a whole character, not a byte of one";
    node->title()->SetText("");
    EXPECT_EQ(node->ClickLine(), "开始关卡");
}

TEST_F(DialogPanelsTest, WaitMaskShowsWhatItIsToldAndOpensOnlyToShow) {
    NetWaitMaskView view;
    view.SetMask(false);
    view.SetBgMask(false);
    EXPECT_EQ(view.panel(), nullptr) << "hiding opens nothing";

    struct Step {
        const char* name;
        bool mask, bg;
    } steps[] = {
        {"a request waits", true, false},
        {"after 2 s", true, true},
        {"answered", false, false},
        {"waits again", true, false},
    };
    // Both flags are set on every step, so each row gives the full expected state. The "answered"
    // row hides both masks, yet the panel must still exist: hiding does not close it.
    for (const auto& s : steps) {
        view.SetMask(s.mask);
        view.SetBgMask(s.bg);
        NetWaitMaskPanel* panel = view.panel();
        ASSERT_NE(panel, nullptr) << s.name;
        EXPECT_EQ(panel->maskShown(), s.mask) << s.name;
        EXPECT_EQ(panel->bgMaskShown(), s.bg) << s.name;
        EXPECT_EQ(panel->LayerSortIndex(), NetWaitMaskPanel::kSortIndex);
        world.StepFrames(1);
    }

    // A box on the same layer stays in front: the mask panel goes behind it when shown.
    NetWaitMaskPanel* panel = view.panel();
    // The box is created after the mask panel under the same parent, so it is the later sibling
    // and draws in front. The mask is already on from the last step, so this also shows that a
    // repeated SetMask(true) puts the panel at index 0.
    Engine::Transform* layer = panel->transform()->parent();
    ASSERT_NE(layer, nullptr);
    Engine::GameObject::Create("box", layer->gameObject());
    view.SetMask(true);
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 0);

    // The panel is closed through UIMgr, behind the view's back. The view must then report null
    // instead of a stale pointer, and open a new panel on the next show.
    UIMgr::ClosePanel<NetWaitMaskPanel>();
    world.StepFrames(1);
    EXPECT_EQ(view.panel(), nullptr);
    view.SetBgMask(true);
    ASSERT_NE(view.panel(), nullptr) << "after a restart closed it, the next show opens it anew";
    EXPECT_TRUE(view.panel()->bgMaskShown());
}

}  // namespace Norvane::dialogpaneltest
