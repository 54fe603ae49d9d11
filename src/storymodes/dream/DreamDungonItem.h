#pragma once
// One dream meeting in a line of the meeting list: the dialogue's name and the selection frame.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class DreamDungonItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "DreamDungonItem";

    Engine::Ref<Engine::Text> itemName;
    Engine::Ref<Engine::GameObject> selected;

    std::string ComponentName() const override { return "DreamDungonItem"; }
    void InitItem() override;
    // data: a DreamDungonData; the frame shows when index equals curIdx.
    void SetItemData(const std::any& data, int index, int curIdx) override;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
