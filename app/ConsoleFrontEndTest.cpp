#include "app/ConsoleFrontEnd.h"

#include "app/AppOptions.h"
#include "app/testing/ConsoleListing.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/PhysicsRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"
#include "ui/widgets/EventListener.h"
#include "ui/widgets/QUIEventListener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace Norvane::App {
namespace {

using Norvane::UILevel;
using Norvane::UIMgr;

int g_okClicks = 0;
int g_laterClicks = 0;
int g_hiddenClicks = 0;
std::vector<int> g_rowClicks;  // the rows of the list tapped, by index
std::vector<std::string> g_drops;  // "dropped:target" for every end of a drag of the token

class ConsolePopupPanel : public Norvane::UIPanel {
protected:
    void InitUI(const Norvane::UIDataPtr&) override {
        uitest::MakeRect("message", gameObject(), 0, 0, 300, 60)->AddComponent<Engine::Text>()->SetText("Welcome, Alice");
    }
};

// A small sign-in form: a title, a name box, a pin box, a tappable OK (it has a graphic), a
// "later" button without any graphic, a button without height and one stacked under the title.
class ConsoleFormPanel : public Norvane::UIPanel {
protected:
    void InitUI(const Norvane::UIDataPtr&) override {
        auto* root = gameObject();
        auto* under = uitest::MakeImage("underTitle", root, 300, 1020, 100, 40)->gameObject()->AddComponent<Engine::Button>();
        under->onClick.AddListener([] { ++g_hiddenClicks; });
        // The title comes after the button, so it is drawn over it.
        uitest::MakeRect("title", root, 0, 1000, 750, 100)->AddComponent<Engine::Text>()->SetText("Sign in");

        auto* nameGo = uitest::MakeImage("name", root, 100, 800, 500, 80)->gameObject();
        auto* name = nameGo->AddComponent<Engine::InputField>();
        name->SetTextComponent(uitest::MakeRect("Text", nameGo, 0, 0, 500, 80)->AddComponent<Engine::Text>());
        auto* pinGo = uitest::MakeImage("pin", root, 100, 700, 500, 80)->gameObject();
        auto* pin = pinGo->AddComponent<Engine::InputField>();
        pin->SetContentType(Engine::InputField::ContentType::Pin);
        pin->SetText("4321");

        auto* okGo = uitest::MakeImage("ok", root, 100, 400, 200, 80)->gameObject();
        uitest::MakeRect("label", okGo, 0, 0, 200, 80)->AddComponent<Engine::Text>()->SetText("OK");
        okGo->AddComponent<Engine::Button>()->onClick.AddListener([] {
            ++g_okClicks;
            UIMgr::OpenPanel<ConsolePopupPanel>(UILevel::Level2);
        });
        auto* later = uitest::MakeRect("later", root, 400, 400, 200, 80)->AddComponent<Engine::Button>();
        later->onClick.AddListener([] { ++g_laterClicks; });
        auto* off = uitest::MakeRect("off", root, 400, 300, 200, 80)->AddComponent<Engine::Button>();
        off->SetInteractable(false);
        uitest::MakeImage("flat", root, 100, 300, 200, 0)->gameObject()->AddComponent<Engine::Button>();
        // Buttons with a graphic whose centre lies beyond the right and the bottom edge.
        auto* beyond = uitest::MakeImage("beyond", root, 700, 200, 200, 80)->gameObject()->AddComponent<Engine::Button>();
        beyond->onClick.AddListener([] { ++g_laterClicks; });
        auto* below = uitest::MakeImage("below", root, 300, -100, 100, 120)->gameObject()->AddComponent<Engine::Button>();
        below->onClick.AddListener([] { ++g_laterClicks; });
        // Half over the left edge, its centre on the screen: a finger reaches it.
        uitest::MakeImage("edge", root, -60, 200, 140, 80)->gameObject()->AddComponent<Engine::Button>();
        // A list of namesake rows, the first hidden (recycled).
        auto* list = uitest::MakeRect("list", root, 0, 520, 750, 100);
        for (int i = 0; i < 3; ++i) {
            auto* row = uitest::MakeImage("row", list, 50 + 220 * i, 0, 200, 100)->gameObject();
            row->AddComponent<Engine::Button>()->onClick.AddListener([i] { g_rowClicks.push_back(i); });
            if (i == 0) row->SetActive(false);
        }

        // A token to drag and a slot that takes it.
        auto* token = uitest::MakeImage("token", root, 100, 150, 80, 80)->gameObject()->AddComponent<Norvane::Dragable>();
        token->InitData(nullptr, [](Norvane::Dragable*) { return true; },
                        [](bool dropped, Norvane::Dragable*, Norvane::Dropable* target) {
                            g_drops.push_back(std::string(dropped ? "dropped:" : "back:") +
                                              (target ? target->gameObject()->name() : ""));
                            return dropped;
                        },
                        nullptr);
        uitest::MakeImage("slot", root, 500, 130, 120, 120)->gameObject()->AddComponent<Norvane::Dropable>();
    }
};

int g_closes = 0;
int g_boxOks = 0;
int g_cardTaps = 0;

// A pop-up as the game builds them: a backdrop over the whole screen that closes it, a box over
// the backdrop's centre with its button, a toggle, a slider, a picture that opens something and a
// badge on the button.
class ConsoleBoxPanel : public Norvane::UIPanel {
protected:
    void InitUI(const Norvane::UIDataPtr&) override {
        auto* root = gameObject();
        auto* cover = uitest::MakeImage("cover", root, 0, 0, 750, 1334)->gameObject()->AddComponent<Engine::Button>();
        cover->onClick.AddListener([this] {
            ++g_closes;
            CloseSelf();
        });
        auto* box = uitest::MakeImage("box", root, 75, 367, 600, 600)->gameObject();
        auto* ok = uitest::MakeImage("ok", box, 50, 40, 200, 80)->gameObject();
        ok->AddComponent<Engine::Button>()->onClick.AddListener([] { ++g_boxOks; });
        uitest::MakeRect("label", ok, 0, 0, 200, 40)->AddComponent<Engine::Text>()->SetText("Buy");
        uitest::MakeRect("price", ok, 0, 40, 200, 40)->AddComponent<Engine::Text>()->SetText("60");
        uitest::MakeImage("redPoint", ok, 180, 60, 20, 20);
        auto* sound = uitest::MakeImage("sound", box, 350, 40, 200, 80)->gameObject()->AddComponent<Engine::Toggle>();
        sound->SetIsOnWithoutNotify(true);
        auto* volume = uitest::MakeImage("volume", box, 50, 200, 500, 40)->gameObject()->AddComponent<Engine::Slider>();
        volume->SetValueWithoutNotify(0.25f);
        auto* card = uitest::MakeImage("card", box, 50, 300, 120, 160)->gameObject();
        card->AddComponent<Norvane::EventListener>()->onClick.AddListener([] { ++g_cardTaps; });
        uitest::MakeImage("hiddenPoint", box, 0, 0, 20, 20)->gameObject()->SetActive(false);
    }
};

// A toast: it passes over the screen and lets it show through.
class ConsoleToastPanel : public Norvane::UIPanel {
public:
    bool CoversScreen() const override { return false; }

protected:
    void InitUI(const Norvane::UIDataPtr&) override {
        uitest::MakeImage("bg", gameObject(), 175, 100, 400, 60)->SetRaycastTarget(false);
        uitest::MakeRect("content", gameObject(), 175, 100, 400, 60)->AddComponent<Engine::Text>()->SetText("Saved");
    }
};

// A screen of a scene, drawn through the scene's own canvas under the screens of the UI root.
class ConsoleScenePanel : public Norvane::UIPanel {};

class ConsoleFrontEndTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        g_okClicks = g_laterClicks = g_hiddenClicks = g_closes = g_boxOks = g_cardTaps = 0;
        g_drops.clear();
        g_rowClicks.clear();
        Engine::Screen::SetResolution(750, 1334);
        UIMgr::OpenPanel<ConsoleFormPanel>(UILevel::Level1);
        world.StepFrames(2);
        auto* form = UIMgr::GetPanel<ConsoleFormPanel>();
        ASSERT_TRUE(form);
        formPath = ConsoleFrontEnd::PathOf(form->gameObject());
    }
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        ConsoleFrontEnd console(world.runtime(), out);
        EXPECT_EQ(console.Run(in), 0);
        return out.str();
    }
    Engine::InputField* Field(const char* name) {
        auto* form = UIMgr::GetPanel<ConsoleFormPanel>();
        auto* t = form->gameObject()->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<Engine::InputField>() : nullptr;
    }
    std::string formPath;
};


TEST_F(ConsoleFrontEndTest, ShowsTheTopScreenByPathAndPlaysItWithTypeAndClick) {
    const std::string out = Run("type " + formPath + "/name Alice\n" + "click " + formPath + "/ok\nscreens\nquit\n" +
                                "click " + formPath + "/later\n");
    // The form as first shown: texts, boxes (the pin masked) and buttons by path.
    EXPECT_TRUE(Has(out, "screen ConsoleFormPanel (" + formPath + ")")) << out;
    EXPECT_TRUE(Has(out, "text   " + formPath + "/title \"Sign in\"")) << out;
    EXPECT_TRUE(Has(out, "input  " + formPath + "/name \"\"")) << out;
    EXPECT_TRUE(Has(out, "input  " + formPath + "/pin \"****\"")) << out;
    EXPECT_FALSE(Has(out, "4321")) << out;
    EXPECT_TRUE(Has(out, "button " + formPath + "/ok \"OK\"")) << out;
    EXPECT_TRUE(Has(out, "button " + formPath + "/off (disabled)")) << out;
    EXPECT_FALSE(Has(out, "text   " + formPath + "/ok/label")) << "a label belongs to its button\n" << out;
    // Typing went into the box; the tap on OK opened the pop-up, which is now the top screen.
    EXPECT_EQ(Field("name")->text(), "Alice");
    EXPECT_TRUE(Has(out, "input  " + formPath + "/name \"Alice\"")) << out;
    EXPECT_EQ(g_okClicks, 1);
    EXPECT_TRUE(Has(out, "screen ConsolePopupPanel")) << out;
    EXPECT_TRUE(Has(out, "\"Welcome, Alice\"")) << out;
    const auto popup = out.find("  ConsolePopupPanel (pop-up, shown)");
    const auto form = out.find("  ConsoleFormPanel (screen, shown)");
    ASSERT_NE(popup, std::string::npos) << out;
    EXPECT_LT(popup, form) << "screens are listed top first\n" << out;
    // Nothing after quit runs.
    EXPECT_EQ(g_laterClicks, 0);
    EXPECT_TRUE(Has(out, "bye"));
}

// A tap that would not reach the button presses nothing: the console says what covers it or why
// no finger can hit it.
TEST_F(ConsoleFrontEndTest, PressesNothingATapCannotReachAndExplainsWhatItCannotDo) {
    struct Case {
        std::string command;
        std::string expect;  // a part of the answer
        int later, hidden;   // clicks afterwards
    } cases[] = {
        {"click " + formPath + "/later", "error: " + formPath + "/later cannot be hit: no graphic", 0, 0},
        {"click later", "/later cannot be hit", 0, 0},  // below the top screen
        {"click " + formPath + "/underTitle", "error: " + formPath + "/underTitle is covered by " + formPath + "/title", 0, 0},
        {"click " + formPath + "/flat", "error: " + formPath + "/flat cannot be hit: its rectangle has no size", 0, 0},
        {"click " + formPath + "/beyond", "error: " + formPath + "/beyond cannot be hit: its centre (800, 240) is off the 750x1334 screen", 0, 0},
        {"click " + formPath + "/below", "error: " + formPath + "/below cannot be hit: its centre (350, -40) is off the 750x1334 screen", 0, 0},
        {"click " + formPath + "/edge", "", 0, 0},
        {"click " + formPath + "/title", "", 0, 0},  // a tap on a label: nothing
        {"click " + formPath + "/nothing", "error: nothing at", 0, 0},
        {"click", "click needs a PATH", 0, 0},
        {"type " + formPath + "/title hello", "no text box at", 0, 0},
        {"type", "type needs a PATH", 0, 0},
        {"type " + formPath + "/off x", "no text box at", 0, 0},
        {"dance", "unknown command 'dance'", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string out = Run(c.command + "\n");
        if (!c.expect.empty()) EXPECT_TRUE(Has(out, c.expect)) << out;
        else EXPECT_FALSE(Has(out, "error")) << out;
        EXPECT_EQ(g_laterClicks, c.later);
        EXPECT_EQ(g_hiddenClicks, c.hidden);
    }
    EXPECT_TRUE(Has(Run("help\n"), "step SECONDS"));
}

// What the screen lists without a mark a tap reaches: a control a tap cannot reach says why, by
// the rule the taps use, and a picture bound to the release of a press is a tap area.
TEST_F(ConsoleFrontEndTest, MarksTheControlsATapCannotReachAndListsAPictureThatTakesAPress) {
    Engine::GameObject* root = UIMgr::GetPanel<ConsoleFormPanel>()->gameObject();
    // A banner that tells a tap from a swipe by where the finger lets go, under a clear mask
    // (a picture that takes taps) that is drawn over the form's OK only.
    int released = 0;
    auto* banner = Norvane::QUIEventListener::Get(uitest::MakeImage("banner", root, 100, 1150, 500, 100)->gameObject());
    banner->onPointerDown.AddListener([](Engine::PointerEventData&) {});
    banner->onPointerUp.AddListener([&released](Engine::PointerEventData&) { ++released; });
    world.StepFrames(1);
    std::string out = Run("show\n");
    struct Case {
        const char* control;
        std::string line;  // what follows the path on its line
    } cases[] = {
        {"button", "/ok \"OK\"\n"},
        {"button", "/underTitle (covered by " + formPath + "/title)\n"},
        {"button", "/later (cannot be hit)\n"},
        {"button", "/flat (cannot be hit)\n"},
        {"button", "/beyond (beyond the screen's edge)\n"},
        {"button", "/off (disabled)\n"},
        {"tap   ", "/banner\n"},
    };
    for (const Case& c : cases) EXPECT_TRUE(Has(out, std::string("  ") + c.control + " " + formPath + c.line)) << c.line << out;
    EXPECT_EQ(Run("click " + formPath + "/banner\n").find("error"), std::string::npos);
    EXPECT_EQ(released, 1);

    uitest::MakeImage("mask", root, 100, 400, 200, 80);  // drawn over OK, as a clear mask is
    world.StepFrames(1);
    out = Run("show\n");
    EXPECT_TRUE(Has(out, "button " + formPath + "/ok \"OK\" (covered by " + formPath + "/mask)\n")) << out;
    EXPECT_TRUE(Has(Run("click " + formPath + "/ok\n"), "error: " + formPath + "/ok is covered by " + formPath + "/mask"));
    EXPECT_EQ(g_okClicks, 0);
}

// A scene object (on no canvas, with a collider) is tapped where a camera that takes taps shows
// it, through the screens unless a screen's graphic lies over it there.
TEST_F(ConsoleFrontEndTest, TapsASceneObjectWhereItsCameraShowsIt) {
    auto* eye = Engine::GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(667);  // one world unit to the pixel, the world origin at the centre
    auto* caster = eye->AddComponent<Engine::PhysicsRaycaster>();
    std::map<std::string, int> taps;
    const auto object = [&](const char* name, float y) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition({0, y, 0});
        go->AddComponent<Engine::Collider>()->SetSize({100, 100, 1});
        go->AddComponent<Engine::Button>()->onClick.AddListener([&taps, name] { ++taps[name]; });
    };
    object("Lamp", 533);    // above the form's title
    object("Vase", 383);    // under the title
    object("Shelf", -900);  // below the screen
    struct Case {
        std::string command, expect;  // a part of the answer ("" for none)
        std::map<std::string, int> taps;
    } cases[] = {
        {"click Lamp", "", {{"Lamp", 1}}},
        {"click Vase", "error: Vase is covered by " + formPath + "/title", {{"Lamp", 1}}},
        {"click Shelf", "error: Shelf cannot be hit: no camera that takes taps shows it", {{"Lamp", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string out = Run(c.command + "\n");
        if (!c.expect.empty()) EXPECT_TRUE(Has(out, c.expect)) << out;
        else EXPECT_FALSE(Has(out, "error")) << out;
        EXPECT_EQ(taps, c.taps);
    }
    caster->SetEnabled(false);
    EXPECT_TRUE(Has(Run("click Lamp\n"), "error: Lamp cannot be hit: no camera that takes taps shows it"));
    EXPECT_EQ(taps["Lamp"], 1);
}

// A row of a list whose centre lies beyond the list's view is seen in part but takes no tap
// there: the screen marks it, and a tap on it says why instead of pressing nothing silently.
TEST_F(ConsoleFrontEndTest, ARowBeyondItsListsViewIsMarkedAndATapOnItSaysWhy) {
    Engine::GameObject* root = UIMgr::GetPanel<ConsoleFormPanel>()->gameObject();
    Engine::GameObject* strip = uitest::MakeImage("strip", root, 0, 700, 400, 100)->gameObject();
    Engine::GameObject* rows = uitest::MakeRect("rows", strip, 0, 0, 1000, 100);
    strip->AddComponent<Engine::ScrollRect>()->SetContent(uitest::RectOf(rows));
    for (const auto& [name, x] : {std::pair{"near", 50.0f}, std::pair{"far", 500.0f}})
        uitest::MakeImage(name, rows, x, 0, 200, 100)->gameObject()->AddComponent<Engine::Button>();
    world.StepFrames(1);
    const std::string shown = Run("show\n");
    EXPECT_TRUE(Has(shown, "button " + formPath + "/strip/rows/near\n")) << shown;
    EXPECT_TRUE(Has(shown, "button " + formPath + "/strip/rows/far (beyond its list's view)\n")) << shown;
    EXPECT_TRUE(Has(Run("click strip/rows/far\n"),
                    "error: " + formPath + "/strip/rows/far cannot be hit: its centre lies beyond its list's view (drag the list)\n"));
}

// Rows of one name: a plain name is the first shown one, "name#N" the N-th shown one, and the
// screen lists them so.
TEST_F(ConsoleFrontEndTest, AddressesShownNamesakesInTurn) {
    const std::string shown = Run("show\n");
    EXPECT_TRUE(Has(shown, "button " + formPath + "/list/row\n")) << shown;
    EXPECT_TRUE(Has(shown, "button " + formPath + "/list/row#2\n")) << shown;
    EXPECT_FALSE(Has(shown, "row#3")) << "the hidden row is not listed\n" << shown;
    struct Case {
        const char* path;
        const char* expect;  // a part of the answer ("" for none)
        std::vector<int> rows;
    } cases[] = {
        {"list/row", "", {1}},
        {"list/row#2", "", {1, 2}},
        {"list/row#1", "", {1, 2, 1}},
        {"list/row#3", "error: nothing at", {1, 2, 1}},
        {"list/row#0", "error: nothing at", {1, 2, 1}},
        {"list/row#x", "error: nothing at", {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string out = Run(std::string("click ") + c.path + "\n");
        if (*c.expect) EXPECT_TRUE(Has(out, c.expect)) << out;
        else EXPECT_FALSE(Has(out, "error")) << out;
        EXPECT_EQ(g_rowClicks, c.rows);
    }
    // Every row hidden: the plain name still names one, which is not shown.
    Engine::GameObject* list = UIMgr::GetPanel<ConsoleFormPanel>()->gameObject()->transform()->Find("list")->gameObject();
    for (std::size_t i = 0; i < list->childCount(); ++i) list->GetChild(i)->SetActive(false);
    EXPECT_TRUE(Has(Run("click list/row\n"), "error: 'list/row' is not shown"));
}

TEST_F(ConsoleFrontEndTest, DragDropsOneObjectOnAnotherAndExplainsWhatItCannotDo) {
    struct Case {
        std::string command;
        const char* expect;                // a part of the answer ("" for none)
        std::vector<std::string> drops;    // the token's drags ended so far
    } cases[] = {
        {"drag " + formPath + "/token " + formPath + "/slot", "", {"dropped:slot"}},
        {"drag token title", "", {"dropped:slot", "back:"}},  // below the top screen; no target there
        {"drag", "drag needs two PATHs", {"dropped:slot", "back:"}},
        {"drag token", "drag needs two PATHs", {"dropped:slot", "back:"}},
        {"drag token slot more", "drag needs two PATHs", {"dropped:slot", "back:"}},
        {"drag token nothing", "error: nothing at 'nothing'", {"dropped:slot", "back:"}},
        {"drag later slot", "/later cannot be hit", {"dropped:slot", "back:"}},  // no finger presses it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string out = Run(c.command + "\n");
        if (*c.expect) EXPECT_TRUE(Has(out, c.expect)) << out;
        else EXPECT_FALSE(Has(out, "error")) << out;
        EXPECT_EQ(g_drops, c.drops);
    }
    EXPECT_TRUE(Has(Run("help\n"), "drag PATH PATH"));
}

TEST_F(ConsoleFrontEndTest, StepRunsGameTimeAndRefusesBadAmounts) {
    const double start = world.clock().Now();
    const std::string out = Run("step 1.5\n");
    EXPECT_NEAR(world.clock().Now() - start, 1.5, 1e-9);
    EXPECT_FALSE(Has(out, "error")) << out;
    for (const char* bad : {"step", "step abc", "step -1", "step inf", "step nan", "step 1e9", "step 2s"}) {
        SCOPED_TRACE(bad);
        const double before = world.clock().Now();
        EXPECT_TRUE(Has(Run(std::string(bad) + "\n"), "error: step needs a number of seconds"));
        EXPECT_EQ(world.clock().Now(), before);
    }
}

TEST_F(ConsoleFrontEndTest, EndsCleanlyWhenTheInputEnds) {
    for (const char* script : {"", "show", "show\n\n# a comment\n"}) {
        SCOPED_TRACE(script);
        const std::string out = Run(script);
        EXPECT_TRUE(Has(out, "screen ConsoleFormPanel"));
        EXPECT_TRUE(Has(out, "bye"));
    }
    UIMgr::ClosePanel<ConsoleFormPanel>();
    world.StepFrames(2);
    const std::string empty = Run("screens\n");
    EXPECT_TRUE(Has(empty, "no screen is shown")) << empty;
    EXPECT_TRUE(Has(empty, "no screens are open")) << empty;
}

// Piped input is repeated after the prompt: what is typed into the pin box shows as marks, and
// control characters (an escape sequence that would retitle the terminal or clear it, a C1
// control) are shown as escapes, in the repeat and in the answer to an unknown command.
TEST_F(ConsoleFrontEndTest, RepeatsPipedCommandsWithSecretsMaskedAndControlsEscaped) {
    std::istringstream in("type " + formPath + "/pin 98765\n" + "type pin  12\r\n" + "type " + formPath +
                          "/name Bob\n" + "\x1b]0;owned\x07" "dance\n" + "show\x1b[2J\n" + "\xc2\x9b" + "31m\n" +
                          "type " + formPath + "/name caf\xc3\xa9\n");
    std::ostringstream out;
    ConsoleFrontEnd console(world.runtime(), out);
    console.SetEcho(true);
    console.Run(in);
    const std::string said = out.str();
    EXPECT_EQ(Field("pin")->text(), "43219876512") << "the typing itself is not masked";
    EXPECT_TRUE(Has(said, "> type " + formPath + "/pin *****\n")) << said;
    EXPECT_TRUE(Has(said, "> type pin  **\n")) << said;
    EXPECT_FALSE(Has(said, "98765")) << said;
    EXPECT_TRUE(Has(said, "> type " + formPath + "/name Bob\n")) << said;
    EXPECT_TRUE(Has(said, "> type " + formPath + "/name caf\xc3\xa9\n")) << "printable text stays as it is\n" << said;
    EXPECT_TRUE(Has(said, "> \\x1b]0;owned\\x07dance\n")) << said;
    EXPECT_TRUE(Has(said, "error: unknown command '\\x1b]0;owned\\x07dance'")) << said;
    EXPECT_TRUE(Has(said, "error: unknown command 'show\\x1b[2J'")) << said;
    EXPECT_TRUE(Has(said, "> \\u009b31m\n")) << said;
    for (const char control : {'\x1b', '\x07', '\r'}) EXPECT_EQ(said.find(control), std::string::npos) << int(control);
    EXPECT_EQ(said.find("\xc2\x9b"), std::string::npos) << said;
}

// Every error line repeats what was typed escaped as the echo does: control characters and
// bytes that are not UTF-8.
TEST_F(ConsoleFrontEndTest, ErrorLinesEscapeWhatTheyRepeat) {
    struct Case {
        std::string command, expect;
    } cases[] = {
        {"click \x1b[2Jx", "error: nothing at '\\x1b[2Jx'\n"},
        {"click title\xff\xfe", "error: nothing at 'title\\xff\\xfe'\n"},
        {"type caf\xc3 hi", "error: no text box at 'caf\\xc3'\n"},
        {"drag token \x07" "bell", "error: nothing at '\\x07bell'\n"},
        {"step 1\x1b", "error: step needs a number of seconds from 0 to 86400, not '1\\x1b'\n"},
        {"dan\xc2\x85" "ce", "error: unknown command 'dan\\u0085ce'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        std::istringstream in(c.command + "\n");
        std::ostringstream out;
        ConsoleFrontEnd console(world.runtime(), out);
        console.SetEcho(true);
        console.Run(in);
        const std::string said = out.str();
        EXPECT_TRUE(Has(said, c.expect)) << said;
        for (const char raw : {'\x1b', '\x07', '\xff', '\xfe'}) EXPECT_EQ(said.find(raw), std::string::npos) << said;
        EXPECT_EQ(said.find("\xc3 "), std::string::npos) << said;
    }
    EXPECT_TRUE(Has(Run("type name caf\xc3\xa9\nshow\n"), "input  " + formPath + "/name \"caf\xc3\xa9\"")) << "UTF-8 stays";
}

// Text for a password or pin box is never repeated, nor text for a box that is not there yet
// (the password typed before its screen has come); only a box known to be plain repeats it.
TEST_F(ConsoleFrontEndTest, NothingMeantForAPasswordIsPrinted) {
    std::istringstream in("type passwordInputField hunter2\n"
                          "type " + formPath + "/pin 2468\n"
                          "type name Bob\n");
    std::ostringstream out;
    ConsoleFrontEnd console(world.runtime(), out);
    console.SetEcho(true);
    console.Run(in);
    const std::string said = out.str();
    EXPECT_TRUE(Has(said, "> type passwordInputField *******\n")) << said;
    EXPECT_TRUE(Has(said, "error: no text box at 'passwordInputField'\n")) << said;
    EXPECT_TRUE(Has(said, "> type name Bob\n")) << said;
    for (const char* secret : {"hunter2", "2468"}) EXPECT_FALSE(Has(said, secret)) << said;
}

// A backdrop is tapped where it shows beside the box over its centre, and says where; the pop-up
// lists its controls with their texts and states, its tap areas and its badges.
TEST_F(ConsoleFrontEndTest, TapsABackdropBesideItsBoxAndListsEverythingThePopUpShows) {
    UIMgr::OpenPanel<ConsoleBoxPanel>(UILevel::Level2);
    world.StepFrames(2);
    const std::string box = ConsoleFrontEnd::PathOf(UIMgr::GetPanel<ConsoleBoxPanel>()->gameObject());
    const std::string shown = Run("show\n");
    for (const std::string& line : {"button " + box + "/cover\n", "button " + box + "/box/ok \"Buy\" \"60\"\n",
                                    "toggle " + box + "/box/sound on\n", "slider " + box + "/box/volume 0.25 (0 to 1)\n",
                                    "tap    " + box + "/box/card\n", "badge  " + box + "/box/ok/redPoint\n"})
        EXPECT_TRUE(Has(shown, "\n  " + line)) << line << shown;
    EXPECT_FALSE(Has(shown, "/box/ok/label")) << "a button's texts are shown with it\n" << shown;
    EXPECT_FALSE(Has(shown, "hiddenPoint")) << shown;
    EXPECT_FALSE(Has(shown, "under it")) << "the backdrop covers the form wholly\n" << shown;

    const std::string out = Run("click cover\n");
    EXPECT_TRUE(Has(out, ") on " + box + "/cover, beside " + box + "/box over its centre\n")) << out;
    EXPECT_FALSE(Has(out, "error")) << out;
    EXPECT_EQ(g_closes, 1);
    EXPECT_EQ(g_boxOks + g_cardTaps, 0);
    EXPECT_TRUE(Has(out, "screen ConsoleFormPanel")) << out;
}

// Under the top screen the listing names what a tap reaches there: the controls of a scene's
// screen drawn under it (with those beyond the screen's edge), and the objects of a scene a
// camera shows. A scene's screen is under the screens of the UI root however late it came.
TEST_F(ConsoleFrontEndTest, ListsWhatATapReachesThroughTheTopScreen) {
    auto* eye = Engine::GameObject::Create("GardenCamera");
    eye->AddComponent<Engine::Camera>()->SetOrthographic(true);
    auto* garden = Engine::GameObject::Create("Garden");
    garden->AddComponent<Engine::RectTransform>();
    auto* canvas = garden->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(eye->GetComponent<Engine::Camera>());
    auto* scenePanel = uitest::MakeRect("GardenPanel", garden, 0, 0, 750, 1334);
    scenePanel->AddComponent<ConsoleScenePanel>()->SetUILevel(UILevel::Level1);
    int colas = 0;
    auto* cola = uitest::MakeImage("cola", scenePanel, 600, 1200, 100, 100)->gameObject();
    cola->AddComponent<Engine::Button>()->onClick.AddListener([&colas] { ++colas; });
    uitest::MakeRect("name", cola, 0, 0, 100, 30)->AddComponent<Engine::Text>()->SetText("Cola");
    uitest::MakeImage("far", scenePanel, 800, 1200, 100, 100)->gameObject()->AddComponent<Engine::Button>();
    uitest::MakeImage("underOk", scenePanel, 100, 400, 200, 80)->gameObject()->AddComponent<Engine::Button>();
    // A scene object a camera that takes taps shows, above the form's title.
    auto* roomEye = Engine::GameObject::Create("RoomCamera");
    roomEye->transform()->SetPosition({0, 0, -10});
    auto* roomCamera = roomEye->AddComponent<Engine::Camera>();
    roomCamera->SetOrthographic(true);
    roomCamera->SetOrthographicSize(667);
    roomEye->AddComponent<Engine::PhysicsRaycaster>();
    auto* diary = Engine::GameObject::Create("Diary");
    diary->transform()->SetPosition({-300, 580, 0});
    diary->AddComponent<Engine::Collider>()->SetSize({100, 100, 1});
    diary->AddComponent<Engine::Button>();
    world.StepFrames(1);

    const std::string shown = Run("show\n");
    EXPECT_TRUE(Has(shown, "screen ConsoleFormPanel")) << shown;
    const std::string under = "under it ConsoleScenePanel (Garden/GardenPanel)\n"
                              "  button Garden/GardenPanel/cola \"Cola\"\n"
                              "  button Garden/GardenPanel/far (beyond the screen's edge)\n";
    EXPECT_TRUE(Has(shown, under)) << shown;
    EXPECT_FALSE(Has(shown, "underOk")) << "covered by the form's OK button\n" << shown;
    EXPECT_TRUE(Has(shown, "  button Diary\n")) << shown;
    const std::string screens = Run("screens\n");
    ASSERT_TRUE(Has(screens, "  ConsoleScenePanel (screen, shown) Garden/GardenPanel\n")) << screens;
    EXPECT_LT(screens.find("  ConsoleFormPanel (screen, shown)"), screens.find("  ConsoleScenePanel"))
        << "the form is drawn over the garden\n" << screens;
    Run("click Garden/GardenPanel/cola\n");
    EXPECT_EQ(colas, 1);
}

// A toast over the screen lets it show through: the screen stays the top screen, its paths
// stay valid, and the toast is listed over it.
TEST_F(ConsoleFrontEndTest, AToastPassesOverTheTopScreen) {
    UIMgr::OpenPanel<ConsoleToastPanel>(UILevel::AlwayTop);
    world.StepFrames(2);
    const std::string out = Run("click later\nclick ok\n");
    EXPECT_TRUE(Has(out, "screen ConsoleFormPanel")) << out;
    EXPECT_TRUE(Has(out, "over it ConsoleToastPanel (")) << out;
    EXPECT_TRUE(Has(out, "/ConsoleToastPanel/content \"Saved\"\n")) << out;
    EXPECT_FALSE(Has(out, "error: nothing at")) << out;
    EXPECT_EQ(g_okClicks, 1);
}

// The program in console mode: the whole client is up behind the console, the session ends at
// the end of the input, and nothing the run made is left behind.
TEST(ConsoleProgram, RunsTheClientBehindTheConsoleAndEndsWithTheInput) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "norvane-console-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    AppOptions o;
    o.dataDir = tmpl + "/data";
    o.contentDir = std::string(NORVANE_SOURCE_DIR) + "/content";
    o.console = true;
    std::istringstream in("step 0.2\nscreens\n");
    std::ostringstream out, errors;
    EXPECT_EQ(RunApp(o, in, out, errors), 0) << "the end of the input ends the session";
    EXPECT_EQ(errors.str(), "");
    EXPECT_TRUE(Has(out.str(), "norvane console")) << out.str();
    EXPECT_TRUE(Has(out.str(), "bye")) << out.str();
    EXPECT_EQ(Engine::SingletonRegistry::Count(), 0u);
    Engine::StaticState::ResetAll();
    Engine::Application::Reset();
    fs::remove_all(tmpl);
}

}  // namespace
}  // namespace Norvane::App
