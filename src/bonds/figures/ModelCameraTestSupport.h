#pragma once
// What the figure camera tests share: the figure catalogue with one figure and its template (two
// units high, its box on a child, as the shipped figures are built), the photo confirmation's
// template, and the figure's yaw.
#include "bonds/BondsTestSupport.h"
#include "engine/Transform.h"

#include <cmath>
#include <filesystem>

namespace Norvane::bondstest {

class ModelCameraTest : public BondsTest {
protected:
    void SetUp() override {
        BondsTest::SetUp();
        CopyContent("Blueprints/UI/ModelPhotoConfirmPanel.json");
        WriteTable("GarageKitTable", R"({"id":1,"name":"rain","chr":1,"desc":"","model":601,"dsid":""})");
        WriteTable("TexIconTable", R"({"id":601,"picName":"kit_rain"})");
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Prefabs/Model/kit_rain.json",
                           R"({"name":"kit_rain","components":[{"type":"Transform"},{"type":"Animator"}],)"
                           R"("children":[{"name":"body","components":[{"type":"Transform","localPosition":[0,10,0]},)"
                           R"({"type":"Collider","size":[4,20,4]}]}]})");
    }
    // The yaw in 0..360.
    static float Yaw(Engine::Transform* t) {
        float y = std::fmod(t->eulerAngles().y, 360.0f);
        return y < 0 ? y + 360 : y;
    }
};

}  // namespace Norvane::bondstest
