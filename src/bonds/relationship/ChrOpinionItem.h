#pragma once
// One speech bubble of the opinion history: even rows speak from the right (216 high), odd rows
// from the left (87.8 high). Parts: leftbg, leftdesc, rightbg, rightdesc.
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class ChrOpinionItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "ChrOpinionItem";
    static constexpr float kRightHeight = 216.f;
    static constexpr float kLeftHeight = 87.8f;

    std::string ComponentName() const override { return TypeName; }
    void InitItem() override;
    // data: the text (std::string).
    void SetItemData(const std::any& data, int index, int curIdx) override;

    Engine::GameObject* leftbg = nullptr;
    Engine::Text* leftdesc = nullptr;
    Engine::GameObject* rightbg = nullptr;
    Engine::Text* rightdesc = nullptr;
};

}  // namespace Norvane
