// The guide in the running program: with guides switched on in the settings file, the guest
// login fetches the guide progress from the local server and the runner comes up; a guide whose
// first step names an open screen starts over it, frames the step's button, takes the player's
// tap on its tap area, reports the step with PFinishAction and, once the server has answered,
// takes its mask away again. The screen here is a test screen (the main screen the sample guide
// names is not part of the program yet); its step is added to a copy of the shipped content.
#include "app/testing/EndToEnd.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "guide/GuidePanel.h"
#include "guide/RectGuideCtrl.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "protocol/SprotoType/PGetGuide.h"
#include "testkit/TempDir.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace norvane {
namespace {

using namespace Norvane;

// A screen with a mail button, as the main screen will have.
class GuideTrialPanel : public UIPanel {
public:
    int mailClicks = 0;

protected:
    void InitUI(const UIDataPtr&) override {
        if (auto* rect = rectTransform()) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
        }
        Engine::GameObject* mail = Engine::GameObject::Create("mail", gameObject());
        auto* r = mail->AddComponent<Engine::RectTransform>();
        r->SetSizeDelta({120, 60});
        r->SetAnchoredPosition({250, -500});
        mail->AddComponent<Engine::Image>();
        mail->AddComponent<Engine::Button>()->onClick.AddListener([this] { ++mailClicks; });
    }
};

constexpr int kGroup = 900;
constexpr int kAction = 90001;

TEST(GuideEndToEndTest, AClickOnTheFramedButtonEndsTheStepAndTheServersReplyTakesTheMaskAway) {
    // The shipped content, with the test screen's step added to the step table and the server's
    // guide data.
    testkit::TempDir content("norvane-guide-content");
    std::filesystem::copy(NORVANE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path table = content.path() / "Data/Table/GuideActionTable.json";
    std::string rows = testkit::ReadFile(table);
    rows.insert(rows.rfind(']'), R"(, {"id": 90001, "group": 900, "type": 1, "actionType": 1,
        "window": "GuideTrialPanel", "actionPath": "mail", "actionUIData": "-1", "desc": "点这里",
        "arrow": 0, "res": "", "next": -1})");
    testkit::WriteFile(table, rows);
    // The local server's progress holds that group open; its step ends the group.
    testkit::WriteFile(content.path() / "Server/Guide/guides.json", R"([{"gid": 900, "first_action": 90001, "state": 0}])");
    testkit::WriteFile(content.path() / "Server/Guide/steps.json", R"([{"action": 90001, "next": -1}])");
    EndToEnd::Options options;
    options.content = content.path().string();
    options.begin = false;
    EndToEnd e2e(options);
    testkit::WriteFile(e2e.world().persistentPath() + "/config/settings.json", R"({"ShowGuideTest": true})");
    ASSERT_TRUE(e2e.Begin()) << e2e.server().failure();
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    // The progress came at login and brought the runner up; no screen of the guide is open yet.
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetGuide>(), 1u);
    ASSERT_NE(UIMgr::GetPanel<GuidePanel>(), nullptr);
    EXPECT_FALSE(GuidePanel::IsGuiding());

    auto* screen = UIMgr::OpenPanel<GuideTrialPanel>(UILevel::Level1, nullptr, false);
    ASSERT_NE(screen, nullptr);
    std::string out = e2e.Run("step 0.5");
    EXPECT_TRUE(GuidePanel::IsGuiding());
    EXPECT_NE(out.find("screen GuidePanel (UIRoot/Canvas/TopLayer/GuidePanel)"), std::string::npos) << out;
    EXPECT_NE(out.find("button UIRoot/Canvas/TopLayer/GuidePanel/maskBtn"), std::string::npos) << out;
    GuidePanel* runner = UIMgr::GetPanel<GuidePanel>();
    EXPECT_EQ(runner->orginTarget.Get(), Engine::FindChild(screen->gameObject(), "mail"));

    // The player taps the tap area; 0.2 s later the step goes on and, being the last, is reported.
    out = e2e.Run("click UIRoot/Canvas/TopLayer/GuidePanel/maskBtn");
    EXPECT_EQ(out.find("note:"), std::string::npos) << out;  // a real tap, not a direct click
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PFinishAction>(), 0u);
    out = e2e.Run("step 0.5");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PFinishAction>(), 1u);
    auto report = e2e.server().LastRequest<SprotoType::PFinishAction>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->gid(), kGroup);
    EXPECT_EQ(report->action_id(), kAction);
    EXPECT_EQ(screen->mailClicks, 0);  // a type-1 step leaves the button to the screen

    // The server's answer ended the guide: no mask, the screen is the player's again.
    EXPECT_FALSE(GuidePanel::IsGuiding());
    EXPECT_FALSE(runner->rectMask->gameObject()->activeSelf());
    EXPECT_FALSE(runner->maskBtn->gameObject()->activeSelf());
    EXPECT_NE(out.find("screen GuideTrialPanel"), std::string::npos) << out;
}

}  // namespace
}  // namespace norvane
