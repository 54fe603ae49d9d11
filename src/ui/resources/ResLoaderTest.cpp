/*
 * Drives ResLoader in a test world whose content folder holds one small template. The tests follow
 * reference counts and the manager's table from frame to frame, the exact log lines of failed
 * loads, and the order in which listeners are answered. The fixture gives each test its own world,
 * and frames are stepped by hand where the table has to drop an entry.
 */
#include "ui/resources/ResLoader.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "testkit/TestWorld.h"
#include "ui/resources/ResMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Norvane {
namespace {

class ResLoaderTest : public ::testing::Test {
protected:
    testkit::TestWorld world;

    void SetUp() override {
        auto path = std::filesystem::path(world.contentPath()) / "Blueprints/UI/Mail.json";
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(path) << R"({"name": "Mail"})";
    }
    static int CountLogs(const testkit::TestWorld& w, std::string_view text) {
        int n = 0;
        for (const auto& line : w.Logs())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }
    static constexpr const char* kMail = "Resources/Blueprints/UI/Mail";
};

TEST_F(ResLoaderTest, LoadersShareOneCountedResource) {
    auto first = ResLoader::Allocate();
    auto second = ResLoader::Allocate();
    auto a = first->LoadSync<Engine::Template>(kMail);
    auto again = first->LoadSync<Engine::Template>(kMail);  // held once by this loader
    auto b = second->LoadSync<Engine::Template>(kMail);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rootName(), "Mail");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, again);
    ResMgr* mgr = ResMgr::Instance();
    AbstractRes* res = mgr->GetRes(kMail, false);
    ASSERT_NE(res, nullptr);
    // Two and not three: the first loader's second request found the resource already held and did
    // not retain it again.
    EXPECT_EQ(res->RefCount(), 2);
    EXPECT_EQ(first->HeldCount(), 1u);

    first->Recycle2Cache();
    world.StepFrames(1);
    // The second loader still holds the resource, so the clearing step must leave both entry and
    // asset alone.
    ASSERT_EQ(mgr->GetRes(kMail, false), res);
    EXPECT_EQ(res->State(), ResState::Ready);

    second->Recycle2Cache();
    // The raw pointer can still be read because the table keeps the object until the next frame;
    // after that step it must not be used.
    EXPECT_EQ(res->State(), ResState::Waiting);  // the asset is dropped at once
    EXPECT_EQ(mgr->Count(), 1u);                 // the table entry goes with the next frame
    world.StepFrames(1);
    EXPECT_EQ(mgr->Count(), 0u);

    // A later request makes and loads it anew.
    auto third = ResLoader::Allocate();
    EXPECT_NE(third->LoadSync<Engine::Template>(kMail), nullptr);
    EXPECT_EQ(mgr->GetRes(kMail, false)->RefCount(), 1);
}

TEST_F(ResLoaderTest, FailuresAreLoggedAndGiveNull) {
    // The cases stop at different points: a built-in path with no content, a name without a known
    // prefix, and an empty name turned away by Add2Load. The first logs a single line because its
    // table entry is still found after the failed load.
    struct Case {
        const char* name;
        std::vector<const char*> errors;  // in order
        bool recorded;                    // the resource stays in the table
    } cases[] = {
        {"Resources/Blueprints/UI/Nope", {"Failed to Load Asset From Resources:Blueprints/UI/Nope"}, true},
        {"Blueprints/UI/Mail",
         {"Failed to Create Res. Not Find AssetData:Blueprints/UI/Mail", "createNew:False",
          "Failed to Load Res:Blueprints/UI/Mail"},
         false},
        {"", {"Res Name Is Null.", "createNew:False", "Failed to Load Res:"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.ClearLogs();
        auto loader = ResLoader::Allocate();
        EXPECT_EQ(loader->LoadSync(c.name), nullptr);
        // Copied before the GetRes call below, which logs again for a name that is not in the
        // table.
        std::vector<std::string> lines;
        for (const auto& line : world.Logs()) lines.push_back(line.text);
        // The loop indexes c.errors by the number of lines, so a different count has to end the
        // test here.
        ASSERT_EQ(lines.size(), c.errors.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], c.errors[i]);
        AbstractRes* res = ResMgr::Instance()->GetRes(c.name, false);
        EXPECT_EQ(res != nullptr, c.recorded);
        if (res) {
            EXPECT_EQ(res->State(), ResState::Waiting);
            // The failed resource is still retained by the loader; its entry goes only after this
            // release and one more frame.
            loader->Recycle2Cache();
            world.StepFrames(1);
            EXPECT_EQ(ResMgr::Instance()->GetRes(c.name, false), nullptr);
        }
    }
}

TEST_F(ResLoaderTest, ListenersHearTheOutcomeOnce) {
    auto loader = ResLoader::Allocate();
    std::vector<std::pair<std::string, bool>> heard;
    // A failure is also reported with its resource, so the name can be read in both cases.
    auto listen = [&](bool ok, AbstractRes* res) { heard.emplace_back(res->AssetName(), ok); };
    loader->Add2Load(kMail, listen);
    loader->Add2Load("Resources/Blueprints/UI/Nope", listen);
    bool done = false;
    loader->LoadAsync([&] { done = true; });
    // No frame is stepped: built-in resources finish inside the call, and a failed one counts as
    // finished too.
    EXPECT_TRUE(done);
    const std::vector<std::pair<std::string, bool>> expected{{kMail, true}, {"Resources/Blueprints/UI/Nope", false}};
    EXPECT_EQ(heard, expected);
    // On a resource that is ready, a listener is answered at once.
    loader->Add2Load(kMail, listen);
    // Two outcomes from the load plus one immediate answer, though the loader already held the
    // resource.
    EXPECT_EQ(heard.size(), 3u);
    loader->Recycle2Cache();
    EXPECT_EQ(loader->HeldCount(), 0u);
}

}  // namespace
}  // namespace Norvane
