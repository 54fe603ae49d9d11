/*
 * Every photo test gets its world from SetUp: the base bonds world first, then the pose, animation
 * and text tables, the screens' blueprints, a recording host in place of the platform and last the
 * photo proxy. A test then shapes its state through Own, which rewrites the poses the proxy holds,
 * and through PutPhoto or PutFile, which place files in the photo folder. The host and proxy
 * pointers are borrowed, so use them only between SetUp and TearDown.
 */
#pragma once
// Shared pieces of the photo tests: the bonds test world with the pose table of characters 1
// and 2, the photo screens' templates and a recording platform host.
#include "bonds/BondsTestSupport.h"
#include "bonds/photo/PhotoActionProxy.h"
#include "bonds/photo/PhotoFile.h"
#include "core/platform/NativeCallbacks.h"
#include "engine/NativeHost.h"
#include "engine/render/Texture2D.h"
#include "engine/platform/RecordingNativeHost.h"
#include "protocol/SprotoType/PhotoActionData.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvane::phototest {

class PhotoTest : public bondstest::BondsTest {
protected:
    void SetUp() override {
        BondsTest::SetUp();
        // Both characters have a row with actid 1, so only the id tells those poses apart. The
        // actid 99 of row 14 has no entry in SkeletonActionTable below, which stops at 3.
        WriteTable("PhotoActionTable",
                   R"({"id":11,"chr":1,"actid":1,"type":1,"num":3,"source":"a","size":-10,"posX":0,"posY":0},)"
                   R"({"id":12,"chr":1,"actid":2,"type":4,"num":1,"source":"couple","size":-8,"posX":1,"posY":1},)"
                   R"({"id":13,"chr":1,"actid":3,"type":3,"num":2,"source":"outfit","size":-6,"posX":2,"posY":0},)"
                   R"({"id":14,"chr":1,"actid":99,"type":1,"num":0,"source":"locked","size":-9,"posX":0,"posY":1},)"
                   R"({"id":21,"chr":2,"actid":1,"type":1,"num":1,"source":"b","size":-10,"posX":0,"posY":0})");
        WriteTable("SkeletonActionTable", R"({"id":1,"resName":"idle"},{"id":2,"resName":"hug"},{"id":3,"resName":"wave"})");
        WriteTable("DocTable", R"({"id":152,"content":"确定"},{"id":153,"content":"取消"},{"id":183,"content":"删除"},)"
                               R"({"id":248,"content":"删除{0}张？"},{"id":249,"content":"相册满了"},)"
                               R"({"id":250,"content":"已保存"},{"id":326,"content":"邀请好友"})");
        for (const char* screen : {"CharactorCameraPanel", "PhotoConfirmPanel", "PhotoPanel", "AlbumPanel", "SharePanel"})
            CopyContent(std::string("Blueprints/UI/") + screen + ".json");
        // The raw pointer is taken before the move, because `recording` is empty once Install has
        // received it.
        auto recording = std::make_unique<Engine::RecordingNativeHost>();
        host = recording.get();
        Engine::NativeHost::Install(std::move(recording));
        NativeCallbacks::Attach();
        photos = ProxyManager::GetProxy<PhotoActionProxy>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // proxy.
        ASSERT_NE(photos, nullptr);
    }
    void TearDown() override {
        Engine::NativeHost::Install(nullptr);
        BondsTest::TearDown();
    }
    static std::shared_ptr<SprotoType::PhotoActionData> Owned(int id) {
        auto p = std::make_shared<SprotoType::PhotoActionData>();
        p->set_id(id);
        return p;
    }
    // Replaces the whole list in the given order; an empty argument leaves nothing owned and a
    // repeated id is held twice.
    void Own(std::vector<int> ids) {
        photos->data->clear();
        for (int id : ids) photos->data->push_back(Owned(id));
    }
    // A photo file written as the camera would, with a picture of the given size.
    std::string PutPhoto(int chr, int width, int height, PhotoTime t = {2024, 3, 3, 14, 5, 9, 7}) {
        Engine::Texture2D picture(width, height, Engine::TextureFormat::RGB24, false);
        return PhotoFile::SaveNew(picture.EncodeToPNG(), chr, t);
    }
    // A file in the photo folder under any name.
    void PutFile(const std::string& name, const std::string& bytes = "x") {
        // Creating the folder first lets a test call this before any photo was saved. The default
        // content is no picture, which is enough where only the name matters.
        PhotoFile::EnsureFolder();
        testkit::WriteFile(std::filesystem::path(PhotoFile::Folder()) / name, bytes);
    }

    Engine::RecordingNativeHost* host = nullptr;
    PhotoActionProxy* photos = nullptr;
};

}  // namespace Norvane::phototest
