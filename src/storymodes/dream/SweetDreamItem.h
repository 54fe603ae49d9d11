#pragma once
// One sweet dream of the sweet-dream list: its background and rarity icon, its name, the
// character's picture and the new mark while the episode is unplayed.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <memory>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class DreamData;
}

namespace Norvane {

struct Dream;

class SweetDreamItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "SweetDreamItem";

    Engine::Ref<Engine::Image> itemBgIcon, itemChrIcon, itemRare;
    Engine::Ref<Engine::Text> itemName;
    Engine::Ref<Engine::GameObject> itemNew;
    std::shared_ptr<SprotoType::DreamData> dreamData;
    const Dream* dream = nullptr;

    // The role picture of a romanceable character (1 to 4); empty for any other.
    static const char* RolePicture(int character);

    std::string ComponentName() const override { return "SweetDreamItem"; }
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear();

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
