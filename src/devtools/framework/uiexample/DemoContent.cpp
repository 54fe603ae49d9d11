/*
 * Holds six screens as JSON text and hands them to the resource finder under their template paths.
 * The macros are pasted between raw string pieces, and the compiler joins neighbouring literals,
 * so each screen is one constant with nothing assembled at run time. Commas between siblings and
 * the closing brackets belong to the raw pieces, not to the macros, so adding or removing a child
 * means adjusting the piece beside it. Register is the only way out of this code, and without
 * NORVANE_DEVELOPER it does nothing but return 0.
 */
#include "devtools/framework/uiexample/DemoContent.h"

#include "engine/Developer.h"
#include "engine/Resources.h"

namespace Norvane {

#if NORVANE_DEVELOPER
namespace {

// A button: a 320 x 100 rectangle at `x, y` with its label.
#define NORVANE_DEMO_BUTTON(NAME, X, Y, LABEL)                                                                    \
    R"({"name": ")" NAME R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" #X ", " #Y       \
    R"(], "sizeDelta": [320, 100]}, {"type": "Image"}, {"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Text", "text": ")" LABEL R"(", "raycastTarget": false}]}]})"

// Anchors from 0 to 1 with a size delta of 0 make the rectangle fill its parent. The macro closes
// only its own component object, so a comma and further components may follow it in the same list,
// as in the reactive test bench.
#define NORVANE_DEMO_STRETCH R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})"

// The root's name is the one the walk-through test expects on the opened panel. The two buttons
// sit 240 apart and are 100 high, which leaves a gap of 140 between them.
constexpr const char* kMenu = R"({"name": "UIMenuPanel", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
    {"name": "ImageBg", "components": [)" NORVANE_DEMO_STRETCH R"(, {"type": "Image", "raycastTarget": false}]},
    )" NORVANE_DEMO_BUTTON("BtnPlay", 0, 120, "Play") R"(,
    )" NORVANE_DEMO_BUTTON("BtnSetting", 0, -120, "Setting") R"(]})";

// SectionBtn is inactive because it is the pattern for the real section buttons, which are made at
// run time beside it. The layout group leaves sizes alone, so each keeps its 320 x 120. Four of
// them with three gaps of 20 take 4 * 120 + 3 * 20 = 540 of the 560 high column; a fifth would run
// over. The two lower buttons are 360 apart and 320 wide, so 40 stays free between them.
constexpr const char* kSection = R"({"name": "UISectionPanel", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
    {"name": "Sections", "components": [{"type": "RectTransform", "anchoredPosition": [0, 120], "sizeDelta": [320, 560]},
        {"type": "VerticalLayoutGroup", "spacing": 20, "childControlWidth": false, "childControlHeight": false,
         "childForceExpandWidth": false, "childForceExpandHeight": false}],
     "children": [{"name": "SectionBtn", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [320, 120]},
         {"type": "Image"}, {"type": "Button"}], "children": [{"name": "Label", "components": [)" NORVANE_DEMO_STRETCH R"(,
         {"type": "Text", "text": "Section", "raycastTarget": false}]}]}]},
    )" NORVANE_DEMO_BUTTON("backBtn", -180, -500, "Back") R"(,
    )" NORVANE_DEMO_BUTTON("settingBtn", 180, -500, "Setting") R"(]})";

// gameText starts empty, as its greeting names the chosen section and is known only when the panel
// is opened.
constexpr const char* kGame = R"({"name": "UIGamePanel", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
    {"name": "gameText", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [600, 100]},
        {"type": "Text", "text": "", "raycastTarget": false}]},
    )" NORVANE_DEMO_BUTTON("backBtn", 0, -300, "Back") R"(]})";

// Unlike the other screens of the walk-through this one is a pop-up: its only backdrop is a 560 x
// 480 box, not a stretched image, so the menu whose colour eventBtn changes stays visible around
// it.
constexpr const char* kSetting = R"({"name": "UISettingPanel", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
    {"name": "Box", "components": [{"type": "RectTransform", "sizeDelta": [560, 480]}, {"type": "Image"}]},
    )" NORVANE_DEMO_BUTTON("eventBtn", 0, 80, "Change the menu colour") R"(,
    )" NORVANE_DEMO_BUTTON("backBtn", 0, -80, "Back") R"(]})";

// The four controls stand in a column at steps of 150 and are 100 high, so 50 stays free between
// neighbours. The toggle starts switched on.
constexpr const char* kTestReactive = R"({"name": "UITestReactive", "components": [)" NORVANE_DEMO_STRETCH R"(,
        {"type": "Image", "raycastTarget": false}], "children": [
    {"name": "Toggle", "components": [{"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [320, 100]},
        {"type": "Image"}, {"type": "Toggle", "isOn": true}]},
    )" NORVANE_DEMO_BUTTON("Button", 0, 150, "Press") R"(,
    {"name": "InputField", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [500, 100]},
        {"type": "Image"}, {"type": "InputField"}]},
    {"name": "Text", "components": [{"type": "RectTransform", "anchoredPosition": [0, -150], "sizeDelta": [500, 100]},
        {"type": "Text", "text": "", "raycastTarget": false}]}]})";

// A text field: a 500 x 100 rectangle at `x, y`.
#define NORVANE_DEMO_FIELD(NAME, X, Y)                                                                            \
    R"({"name": ")" NAME R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" #X ", " #Y       \
    R"(], "sizeDelta": [500, 100]}, {"type": "Image"}, {"type": "InputField"}], "children": [{"name": "Text", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Text", "text": "", "raycastTarget": false}]}]})"

// The GM test screen: the frame and the item grant of tab 0 laid out; its other controls are
// made plain by the screen.
constexpr const char* kGmSetting = R"({"name": "SettingPanel", "components": [)" NORVANE_DEMO_STRETCH R"(,
        {"type": "Image", "raycastTarget": false}], "children": [
    {"name": "uIDText", "components": [{"type": "RectTransform", "anchoredPosition": [0, 600], "sizeDelta": [600, 80]},
        {"type": "Text", "text": "", "raycastTarget": false}]},
    {"name": "servertime", "components": [{"type": "RectTransform", "anchoredPosition": [0, 500], "sizeDelta": [700, 80]},
        {"type": "Text", "text": "", "raycastTarget": false}]},
    {"name": "tab0View", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
        )" NORVANE_DEMO_FIELD("addItemId", -200, 300) R"(,
        )" NORVANE_DEMO_FIELD("addItemCount", -200, 150) R"(,
        )" NORVANE_DEMO_BUTTON("addItemBtn", 260, 225, "Add item") R"(,
        )" NORVANE_DEMO_FIELD("searchId", -200, -50) R"(,
        )" NORVANE_DEMO_BUTTON("searchBtn", 260, -50, "Search") R"(,
        )" NORVANE_DEMO_FIELD("targetLevel", -200, -200) R"(,
        )" NORVANE_DEMO_BUTTON("levelUpBtn", 260, -200, "Level up") R"(]},
    )" NORVANE_DEMO_BUTTON("backBtn", 0, -500, "Back") R"(]})";

#undef NORVANE_DEMO_FIELD
#undef NORVANE_DEMO_BUTTON
#undef NORVANE_DEMO_STRETCH

}  // namespace
#endif

// Counts only the templates the finder accepted, so a result below six in a developer build means
// that at least one was refused.
int DemoContent::Register() {
#if NORVANE_DEVELOPER
    // Both pointers refer to string literals, which live as long as the program, so they stay
    // valid after the call.
    struct Entry {
        const char* path;
        const char* json;
    };
    int registered = 0;
    // The paths leave out the "Resources/" prefix that UIExamplePaths carries:
    // "Resources/UIMenuPanel" is registered as "UIMenuPanel". The two lists must be changed
    // together. UISettingPanel and Blueprints/UI/SettingPanel are different screens, the pop-up
    // and the GM one.
    for (const Entry& e : {Entry{"UIMenuPanel", kMenu}, Entry{"UISectionPanel", kSection}, Entry{"UIGamePanel", kGame},
                           Entry{"UISettingPanel", kSetting}, Entry{"Blueprints/UI/UITestReactive", kTestReactive},
                           Entry{"Blueprints/UI/SettingPanel", kGmSetting}})
        if (Engine::Resources::RegisterTemplate(e.path, e.json)) ++registered;
    return registered;
#else
    return 0;
#endif
}

}  // namespace Norvane
