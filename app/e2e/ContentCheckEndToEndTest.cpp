// The checks every end-to-end road passes through (app/testing/ContentCheck.h): what they take
// for missing content and for taps that did not get through, and the reporter that makes such a
// road fail its test.
#include "app/testing/ConsoleListing.h"
#include "app/testing/ContentCheck.h"
#include "app/testing/EndToEnd.h"
#include "engine/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

// In app_tests a road that lacked content or tapped what a finger cannot reach fails the test it
// belongs to.
void FailTheRoad(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    ADD_FAILURE() << "the road lacked content or an answer of the local server, or a tap did not get through:" << all;
}

class ContentReporterEnvironment : public ::testing::Environment {
public:
    void SetUp() override { EndToEnd::SetContentReporter(&FailTheRoad); }
    void TearDown() override {
        EndToEnd::SetContentReporter(nullptr);
    }
};

[[maybe_unused]] ::testing::Environment* const kReporter = ::testing::AddGlobalTestEnvironment(new ContentReporterEnvironment);

TEST(ContentCheckEndToEndTest, TakesMissingTextsRowsResourcesAndUnansweredRequestsForProblems) {
    using Engine::LogLevel;
    struct Case {
        const char* name;
        LogLevel level;
        const char* line;
        bool problem;
    } cases[] = {
        {"missing text in a log", LogLevel::Warn, "MessageTips: Error doc id 7510", true},
        {"missing texture", LogLevel::Error, "can not find texture : RP_img_photo_01", true},
        {"missing icon row", LogLevel::Error, "Get Icon Failed 600", true},
        {"missing effect", LogLevel::Error, "Cant find effect blueprint Effect_MapPos", true},
        {"missing data file", LogLevel::Error, "Can not find file Data/SPDialog/2 --- isEncryption False", true},
        {"missing constant", LogLevel::Warn, "ConstData: no constant 7004", true},
        {"no module answers", LogLevel::Warn, "local server: no handler for PGetMail (13001); refused it", true},
        {"an error the server chose", LogLevel::Error, "errcode 41 err_msg 钻石不足", false},
        {"an information line", LogLevel::Info, "Cant find effect blueprint Effect_MapPos", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problems = ContentProblems({{c.level, c.line}}, "");
        EXPECT_EQ(problems.size(), c.problem ? 1u : 0u);
    }
    // On screen: the line that shows the missing text, once however often it is printed.
    const auto shown = ContentProblems({}, "screen DIYHousePanel\n  text a/b \"Error doc id 7510\"\n  text a/b \"Error doc id 7510\"\n");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("7510"), std::string::npos);
}

TEST(ContentCheckEndToEndTest, TakesTapsThatDoNotReachWhatTheyNameForProblems) {
    struct Case {
        const char* answer;
        std::size_t problems;
    } cases[] = {
        {"error: UIRoot/a/ok is covered by UIRoot/a/mask\nscreen A (UIRoot/a)\n", 1},
        {"error: UIRoot/a/later cannot be hit: no graphic of it takes a tap at its centre\n", 1},
        {"error: nothing at 'ok'\n", 1},  // the road skipped the step it meant to play
        {"error: 'UIRoot/a/ok' is not shown\n", 1},
        {"screen A (UIRoot/a)\n  text   UIRoot/a/t \"is covered by snow\"\n", 0},  // a text that says it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto problems = TapProblems("click ok", c.answer);
        ASSERT_EQ(problems.size(), c.problems);
        if (c.problems) {
            EXPECT_NE(problems[0].find("click ok"), std::string::npos) << problems[0];
        }
    }
}

// A picture whose sprite the code names while it plays (a character's, a state's) is seen only
// then: the road that shows it without its content fails, once, naming the sprite and where it
// shows. A picture the content has, one held as a texture in memory and one not shown pass.
TEST(ContentCheckEndToEndTest, ARoadThatShowsAPictureTheContentLacksFailsOnce) {
    std::vector<std::string> reported;
    EndToEnd::SetContentReporter([&](const std::vector<std::string>& problems) {
        reported.insert(reported.end(), problems.begin(), problems.end());
    });
    {
        EndToEnd e2e;
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        e2e.Run("step 1");
        ASSERT_TRUE(OnTop("MainPanel"));
        ASSERT_TRUE(reported.empty()) << reported.front();
        Engine::GameObject* screen = Norvane::UIMgr::GetPanel("MainPanel")->gameObject();
        const auto picture = [&](const char* name, const std::string& sprite) {
            Engine::Image* image = Engine::GameObject::Create(name, screen)->AddComponent<Engine::Image>();
            image->SetSprite(sprite);
            return image;
        };
        picture("lost", "Main_btn_Fashion_lost");
        picture("kept", "Main_btn_Fashion");
        picture("path", "Textures/Texture/Cards/card_battle_6011");
        picture("hidden", "Main_btn_Fashion_hidden")->gameObject()->SetActive(false);
        auto texture = std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGB24, false);
        texture->SetName("a picture in memory");
        picture("held", "")->SetSprite(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
        e2e.Run("step 0.5\nstep 0.5");
        ASSERT_EQ(reported.size(), 1u) << reported.front();
        EXPECT_NE(reported[0].find("sprite \"Main_btn_Fashion_lost\" of UIRoot/Canvas/Level1/MainPanel/lost: no atlas"),
                  std::string::npos)
            << reported[0];
    }
    EndToEnd::SetContentReporter(&FailTheRoad);
}

}  // namespace
}  // namespace Norvane::App
