/*
 * Follows image resources from their names to decoded textures, using a local HTTP server and
 * files on disk. Network pictures need world frames to arrive, so those tests step the world until
 * the loader reports completion, while a local picture is finished when LoadAsync returns.
 * Listeners record their result in a Heard, and recycling the loader releases what it asked for.
 */
#include "engine/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "testkit/HttpTestServer.h"
#include "testkit/WorldTest.h"
#include "ui/resources/LocalImageRes.h"
#include "ui/resources/NetImageRes.h"
#include "ui/resources/ResFactory.h"
#include "ui/resources/ResLoader.h"
#include "ui/resources/ResMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Norvane {
namespace {

// The tests recognise a picture by its size, so the pixels are left as the new texture has them.
std::string Png(int w, int h) {
    Engine::Texture2D t(w, h);
    const auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

class ImageResTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        server.Body("/pics/cat.png", Png(8, 4), "image/png");
        // The address and content type promise a picture but the body is none, so the request
        // succeeds and decoding is what fails.
        server.Body("/pics/text.png", "not a picture", "image/png");
    }
    void TearDown() override { Engine::HttpClient::Dispose(); }
    // Frames deliver the results, and the short sleep gives the network time between them. After
    // 20 seconds it returns false, so a lost answer fails the test instead of hanging it.
    bool StepUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    struct Heard {
        bool called = false, ok = false;
        std::shared_ptr<const Engine::Texture2D> texture;
    };
    // The listener holds a reference, so the Heard must outlive the load. A null resource is
    // recorded as a null texture.
    ResListener Listen(Heard& h) {
        return [&h](bool ok, AbstractRes* res) {
            h.called = true;
            h.ok = ok;
            h.texture = res ? res->AssetAs<Engine::Texture2D>() : nullptr;
        };
    }
    testkit::HttpTestServer server;
};

TEST_F(ImageResTest, ResourceNamesPickTheImageKinds) {
    EXPECT_EQ(NetImageResUtil::ToNetImageResName("http://a/b.png"), "NetImage:http://a/b.png");
    EXPECT_EQ(LocalImageResUtil::ToLocalImageResName("file:///x/y.jpg"), "LocalImage:file:///x/y.jpg");
    EXPECT_TRUE(std::dynamic_pointer_cast<NetImageRes>(ResFactory::Create("NetImage:http://a/b.png")));
    auto local = std::dynamic_pointer_cast<LocalImageRes>(ResFactory::Create("LocalImage:file:///x/y.jpg"));
    ASSERT_TRUE(local);
    EXPECT_EQ(local->FilePath(), "/x/y.jpg");
    EXPECT_FALSE(ResFactory::Create("Elsewhere:thing"));
}

// One good picture, one undecodable and one missing: the two failures reach their listeners with
// ok false and do not keep the loader from finishing.
TEST_F(ImageResTest, ANetworkPictureArrivesInALaterFrameAndTheLoaderFinishesAfterIt) {
    auto loader = ResLoader::Allocate();
    Heard cat, text, missing;
    std::vector<std::string> order;
    loader->Add2Load(NetImageResUtil::ToNetImageResName(server.Url("/pics/cat.png")), [&](bool ok, AbstractRes* res) {
        Listen(cat)(ok, res);
        order.push_back("cat");
    });
    loader->Add2Load(NetImageResUtil::ToNetImageResName(server.Url("/pics/text.png")), Listen(text));
    loader->Add2Load(NetImageResUtil::ToNetImageResName(server.Url("/pics/none.png")), Listen(missing));
    bool done = false;
    loader->LoadAsync([&] {
        done = true;
        order.push_back("done");
    });
    // No frame has been stepped yet, so the loader cannot have finished.
    EXPECT_FALSE(done);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_TRUE(cat.ok);
    ASSERT_TRUE(cat.texture);
    EXPECT_EQ(cat.texture->width(), 8);
    EXPECT_EQ(cat.texture->height(), 4);
    EXPECT_EQ(cat.texture->name(), "cat");
    EXPECT_EQ(order.front(), "cat");
    EXPECT_EQ(order.back(), "done");
    EXPECT_TRUE(text.called);
    EXPECT_FALSE(text.ok);
    EXPECT_TRUE(missing.called);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(world.LogContains("could not be loaded"));
    loader->Recycle2Cache();
    world.StepFrames(2);
    EXPECT_EQ(ResMgr::Instance()->Count(), 0u);
}

TEST_F(ImageResTest, RecyclingTheLoaderDuringTheFetchCancelsItAndHearsNothing) {
    server.Delay("/pics/slow.png");
    auto loader = ResLoader::Allocate();
    Heard slow;
    bool done = false;
    loader->Add2Load(NetImageResUtil::ToNetImageResName(server.Url("/pics/slow.png")), Listen(slow));
    loader->LoadAsync([&] { done = true; });
    // Waits until the server has the request, so that the recycling below really interrupts a
    // fetch in progress.
    ASSERT_TRUE(server.WaitForRequests("/pics/slow.png", 1));
    loader->Recycle2Cache();
    EXPECT_EQ(Engine::HttpClient::Instance().Pending(), 0u) << "cancelled at once";
    world.StepFrames(2);
    // The answer is released only after the cancellation, and the frames that follow give a late
    // delivery every chance to show up in the listener.
    server.ReleaseDelayed();
    for (int i = 0; i < 20; ++i) {
        world.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(slow.called);
    EXPECT_FALSE(done);
    EXPECT_EQ(ResMgr::Instance()->Count(), 0u);
    EXPECT_EQ(Engine::HttpClient::Instance().Pending(), 0u);
}

// The request count of zero shows that the refusal comes before any network traffic.
TEST_F(ImageResTest, ANetworkPictureIsNeverLoadedSynchronously) {
    auto loader = ResLoader::Allocate();
    EXPECT_FALSE(loader->LoadSync(NetImageResUtil::ToNetImageResName(server.Url("/pics/cat.png"))));
    EXPECT_TRUE(world.LogContains("can only be loaded asynchronously"));
    EXPECT_EQ(server.RequestCount("/pics/cat.png"), 0u);
    loader->Recycle2Cache();
}

TEST_F(ImageResTest, ALocalPictureLoadsAtOnceFromAFileAddress) {
    const auto file = std::filesystem::path(world.persistentPath()) / "Workspaces" / "pic.jpg";
    std::filesystem::create_directories(file.parent_path());
    // PNG bytes under a .jpg name: the picture still has to load, so decoding must not depend on
    // the extension.
    std::ofstream(file, std::ios::binary) << Png(3, 5);
    auto loader = ResLoader::Allocate();
    Heard found, missing;
    loader->Add2Load(LocalImageResUtil::ToLocalImageResName("file://" + file.string()), Listen(found));
    loader->Add2Load(LocalImageResUtil::ToLocalImageResName("file://" + file.string() + ".none"), Listen(missing));
    bool done = false;
    loader->LoadAsync([&] { done = true; });
    // True without a single stepped frame, even though one of the two files does not exist.
    EXPECT_TRUE(done);
    ASSERT_TRUE(found.ok);
    EXPECT_EQ(found.texture->width(), 3);
    EXPECT_EQ(found.texture->name(), "pic");
    EXPECT_TRUE(missing.called);
    EXPECT_FALSE(missing.ok);
    loader->Recycle2Cache();
}

}  // namespace
}  // namespace Norvane
