#pragma once
// A bare list row of the guide action test screen's scene: two pictures; its data only sets the
// row's index, nothing is shown from it.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Norvane {

class TestListItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "Norvane.TestListItem";

    Engine::Ref<Engine::Image> img;
    Engine::Ref<Engine::Image> img2;

    void Clear() {
        img = nullptr;
        img2 = nullptr;
    }
    std::string ComponentName() const override { return "TestListItem"; }

protected:
    void OnDestroy() override { Clear(); }
};

}  // namespace Norvane
