/*
 * Exercises the two static helpers that read the download folder, the hot-patch load and the
 * version lookup, without a StartupServices object. Each test puts real files under
 * AppRemoteDocPath(), calls the helper and checks what it returns. The patch test also asks the
 * hot-patch layer and the log, so a script that ran in spite of a false result is still noticed.
 */
#include "net/login/StartupServices.h"

#include "engine/HotPatch.h"
#include "testkit/WorldTest.h"
#include "ui/resources/PathHelper.h"

#include <filesystem>
#include <fstream>

namespace Norvane {
namespace {

class StartupServicesTest : public testkit::WorldTest {
protected:
    static void Write(const std::string& name, const std::string& text) {
        const std::filesystem::path p = PathHelper::AppRemoteDocPath() + StartupServices::kFixFolder + name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};

// Only a patch whose signature checks out against the configured key may run; anything else
// leaves the game unpatched.
TEST_F(StartupServicesTest, PatchesWithoutAValidSignatureAreNotLoaded) {
    struct Case {
        const char* name;
        bool main, mainSig, mark, markSig;
    };
    // The last row has both files, so neither the forged main patch nor the unsigned mark patch
    // may be taken in the other's place.
    const Case cases[] = {
        {"no patch", false, false, false, false},
        {"main unsigned", true, false, false, false},
        {"main with a forged signature, mark unsigned", true, true, true, false},
    };
    Engine::HotPatch::settings().publicKey = std::string(64, 'a');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the previous case would otherwise stay on disk and count in this one.
        std::filesystem::remove_all(PathHelper::AppRemoteDocPath() + StartupServices::kFixFolder);
        const std::string script = "hotpatch.log('marker-ran-7')";
        if (c.main) Write(StartupServices::kMainPatch, script);
        if (c.mainSig) Write(std::string(StartupServices::kMainPatch) + ".sig", std::string(128, '0'));
        if (c.mark) Write(StartupServices::kMarkPatch, script);
        if (c.markSig) Write(std::string(StartupServices::kMarkPatch) + ".sig", std::string(128, '0'));
        EXPECT_FALSE(StartupServices::LoadFixAssembly());
        EXPECT_FALSE(Engine::HotPatch::Instance().loaded());
        EXPECT_FALSE(world.LogContains("marker-ran-7"));
    }
}

TEST_F(StartupServicesTest, LocalResourceVersionComesFromTheDownloadedRecord) {
    EXPECT_FALSE(StartupServices::ReadLocalResVersion());
    const std::filesystem::path p = PathHelper::AppRemoteDocPath() + "VersionConfig.bytes";
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << R"({"Version": 137, "TotalSize": 0, "FileInfoDict": {}})";
    EXPECT_EQ(StartupServices::ReadLocalResVersion(), 137);
    // Opening the stream truncates the file, so the bad text replaces version 137; a value
    // remembered from the first read would fail the next check.
    std::ofstream(p) << "not json";
    EXPECT_FALSE(StartupServices::ReadLocalResVersion());
}

}  // namespace
}  // namespace Norvane
