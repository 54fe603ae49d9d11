#pragma once
// A third outfit cell with a rarity image and an outfit image and only the base cell's
// behaviour; no screen uses it.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Image;
}

namespace Norvane {

class FashionChooseListItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "FashionChooseListItem";
    static void RegisterType();

    Engine::Ref<Engine::Image> fashionRare;
    Engine::Ref<Engine::Image> fashionItem;

    std::string ComponentName() const override { return kTypeName; }
};

}  // namespace Norvane
