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

#define NORVANE_DEMO_STRETCH R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})"

constexpr const char* kMenu = R"({"name": "UIMenuPanel", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
    {"name": "ImageBg", "components": [)" NORVANE_DEMO_STRETCH R"(, {"type": "Image", "raycastTarget": false}]},
    )" NORVANE_DEMO_BUTTON("BtnPlay", 0, 120, "Play") R"(,
    )" NORVANE_DEMO_BUTTON("BtnSetting", 0, -120, "Setting") R"(]})";

constexpr const char* kSection = R"({"name": "UISectionPanel", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
    {"name": "Sections", "components": [{"type": "RectTransform", "anchoredPosition": [0, 120], "sizeDelta": [320, 560]},
        {"type": "VerticalLayoutGroup", "spacing": 20, "childControlWidth": false, "childControlHeight": false,
         "childForceExpandWidth": false, "childForceExpandHeight": false}],
     "children": [{"name": "SectionBtn", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [320, 120]},
         {"type": "Image"}, {"type": "Button"}], "children": [{"name": "Label", "components": [)" NORVANE_DEMO_STRETCH R"(,
         {"type": "Text", "text": "Section", "raycastTarget": false}]}]}]},
    )" NORVANE_DEMO_BUTTON("backBtn", -180, -500, "Back") R"(,
    )" NORVANE_DEMO_BUTTON("settingBtn", 180, -500, "Setting") R"(]})";

constexpr const char* kGame = R"({"name": "UIGamePanel", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
    {"name": "gameText", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [600, 100]},
        {"type": "Text", "text": "", "raycastTarget": false}]},
    )" NORVANE_DEMO_BUTTON("backBtn", 0, -300, "Back") R"(]})";

constexpr const char* kSetting = R"({"name": "UISettingPanel", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
    {"name": "Box", "components": [{"type": "RectTransform", "sizeDelta": [560, 480]}, {"type": "Image"}]},
    )" NORVANE_DEMO_BUTTON("eventBtn", 0, 80, "Change the menu colour") R"(,
    )" NORVANE_DEMO_BUTTON("backBtn", 0, -80, "Back") R"(]})";

constexpr const char* kTestReactive = R"({"name": "UITestReactive", "components": [)" NORVANE_DEMO_STRETCH R"(,
        {"type": "Image", "raycastTarget": false}], "children": [
    {"name": "Toggle", "components": [{"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [320, 100]},
        {"type": "Image"}, {"type": "Toggle", "isOn": true}]},
    )" NORVANE_DEMO_BUTTON("Button", 0, 150, "Press") R"(,
    {"name": "InputField", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [500, 100]},
        {"type": "Image"}, {"type": "InputField"}]},
    {"name": "Text", "components": [{"type": "RectTransform", "anchoredPosition": [0, -150], "sizeDelta": [500, 100]},
        {"type": "Text", "text": "", "raycastTarget": false}]}]})";

// A control of the GM test screen's grid: a 230 x 56 button (its label named `LABELNAME`) or
// text field at `x, y`.
#define NORVANE_DEMO_CELL_BUTTON(NAME, LABELNAME, X, Y, LABEL)                                                   \
    R"({"name": ")" NAME R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" #X ", " #Y       \
    R"(], "sizeDelta": [230, 56]}, {"type": "Image"}, {"type": "Button"}], "children": [{"name": ")" LABELNAME R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Text", "text": ")" LABEL R"(", "raycastTarget": false}]}]})"
#define NORVANE_DEMO_CELL_FIELD(NAME, X, Y)                                                                       \
    R"({"name": ")" NAME R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" #X ", " #Y       \
    R"(], "sizeDelta": [230, 56]}, {"type": "Image"}, {"type": "InputField"}], "children": [{"name": "Text", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Text", "text": "", "raycastTarget": false}]}]})"

// The GM test screen: the player's id and the server time at the top, the two tabs below them,
// tab 0's fields and buttons in a grid of three columns above the search results, tab 1's
// command list, and the back button at the bottom.
constexpr const char* kGmSetting = R"({"name": "SettingPanel", "components": [)" NORVANE_DEMO_STRETCH R"(,
        {"type": "Image", "raycastTarget": false}], "children": [
    {"name": "uIDText", "components": [{"type": "RectTransform", "anchoredPosition": [0, 620], "sizeDelta": [600, 50]},
        {"type": "Text", "text": "", "raycastTarget": false}]},
    {"name": "servertime", "components": [{"type": "RectTransform", "anchoredPosition": [0, 570], "sizeDelta": [700, 50]},
        {"type": "Text", "text": "", "raycastTarget": false}]},
    {"name": "tab0View", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
        )" NORVANE_DEMO_CELL_FIELD("addItemId", -245, 440) R"(,
        )" NORVANE_DEMO_CELL_FIELD("addItemCount", 0, 440) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("addItemBtn", "Label", 245, 440, "Add item") R"(,
        )" NORVANE_DEMO_CELL_FIELD("searchId", -245, 376) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("searchBtn", "Label", 0, 376, "Search") R"(,
        )" NORVANE_DEMO_CELL_FIELD("targetLevel", 245, 376) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("levelUpBtn", "Label", -245, 312, "Level up") R"(,
        )" NORVANE_DEMO_CELL_FIELD("unlockArticleId", 0, 312) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("unlockArticleBtn", "Label", 245, 312, "Unlock article") R"(,
        )" NORVANE_DEMO_CELL_FIELD("encounterCharId", -245, 248) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("encounterBtn", "Label", 0, 248, "Encounter") R"(,
        )" NORVANE_DEMO_CELL_FIELD("spdlId", 245, 248) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("testSpdlBtn", "Label", -245, 184, "Play dialogue") R"(,
        )" NORVANE_DEMO_CELL_FIELD("spdlRecordId", 0, 184) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("testSpdlRecordBtn", "Label", 245, 184, "Dialogue record") R"(,
        )" NORVANE_DEMO_CELL_FIELD("skipId", -245, 120) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("skipBtn", "Label", 0, 120, "Skip") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("unLockAllDetectiveNoteBtn", "Label", 245, 120, "All detective notes") R"(,
        )" NORVANE_DEMO_CELL_FIELD("messageTestTitle", -245, 56) R"(,
        )" NORVANE_DEMO_CELL_FIELD("messageTestContent", 0, 56) R"(,
        )" NORVANE_DEMO_CELL_FIELD("messageTestAwardCount", 245, 56) R"(,
        )" NORVANE_DEMO_CELL_BUTTON("messageTipsTestBtn", "Label", -245, -8, "Tip") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("messageBoxTestOKBtn", "Label", 0, -8, "Box: OK") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("messageBoxTestCancelBtn", "Label", 245, -8, "Box: cancel") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("messageBoxTestAwardBtn", "Label", -245, -72, "Box: rewards") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("messageBoxTestInputBtn", "Label", 0, -72, "Box: input") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("newCardUnlockBtn", "Label", 245, -72, "New card") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("signInCatAddDayBtn", "Label", -245, -136, "Sign-in day") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("unlockAllCardsBtn", "Label", 0, -136, "All cards") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("unlockAllFashionsBtn", "Label", 245, -136, "All outfits") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("unlockAllNotes", "Label", -245, -200, "All notes") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("testSettlement", "Label", 0, -200, "Settlement") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("deleteSaveBtn", "Label", 245, -200, "Delete save") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("nodelayBtn", "nodelayBtnText", -245, -264, "") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("addHpBtn", "Label", 0, -264, "Add energy") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("addRpBtn1", "Label", 245, -264, "Bond 1") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("addRpBtn2", "Label", -245, -328, "Bond 2") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("addRpBtn3", "Label", 0, -328, "Bond 3") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("addRpBtn4", "Label", 245, -328, "Bond 4") R"(,
        {"name": "loopListView", "components": [{"type": "RectTransform", "anchoredPosition": [0, -450], "sizeDelta": [700, 180]},
            {"type": "ScrollRect", "horizontal": false, "vertical": true}, {"type": "LoopListView"}]}]},
    {"name": "tab1View", "active": false, "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
        {"name": "scroll", "components": [{"type": "RectTransform", "anchoredPosition": [0, -20], "sizeDelta": [700, 1000]},
            {"type": "ScrollRect", "horizontal": false, "vertical": true}], "children": [
            {"name": "Viewport", "components": [)" NORVANE_DEMO_STRETCH R"(], "children": [
                {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0.5, 1], "sizeDelta": [0, 1000]}, {"type": "VerticalLayoutGroup", "spacing": 10,
                    "childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false,
                    "childForceExpandHeight": false}]}]}]}]},
    {"name": "gMCommandItem", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [700, 70]}], "children": [
        {"name": "text", "components": [{"type": "RectTransform", "anchoredPosition": [-190, 0], "sizeDelta": [300, 60]},
            {"type": "Text", "text": ""}, {"type": "Button"}]},
        {"name": "commandInput", "components": [{"type": "RectTransform", "anchoredPosition": [80, 0], "sizeDelta": [220, 60]},
            {"type": "Image"}, {"type": "InputField"}], "children": [{"name": "Text", "components": [)" NORVANE_DEMO_STRETCH R"(,
            {"type": "Text", "text": "", "raycastTarget": false}]}]},
        {"name": "commandButton", "components": [{"type": "RectTransform", "anchoredPosition": [270, 0], "sizeDelta": [140, 60]},
            {"type": "Image"}, {"type": "Button"}], "children": [{"name": "btn_label", "components": [)" NORVANE_DEMO_STRETCH R"(,
            {"type": "Text", "text": "", "raycastTarget": false}]}]}]},
    {"name": "tableGroup", "components": [{"type": "RectTransform", "anchoredPosition": [0, 505], "sizeDelta": [480, 70]},
        {"type": "TableGroup"}], "children": [
        )" NORVANE_DEMO_CELL_BUTTON("tab0", "Label", -120, 0, "Tools") R"(,
        )" NORVANE_DEMO_CELL_BUTTON("tab1", "Label", 120, 0, "Commands") R"(]},
    )" NORVANE_DEMO_BUTTON("backBtn", 0, -600, "Back") R"(]})";

#undef NORVANE_DEMO_CELL_FIELD
#undef NORVANE_DEMO_CELL_BUTTON
#undef NORVANE_DEMO_BUTTON
#undef NORVANE_DEMO_STRETCH

}  // namespace
#endif

int DemoContent::Register() {
#if NORVANE_DEVELOPER
    struct Entry {
        const char* path;
        const char* json;
    };
    int registered = 0;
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
