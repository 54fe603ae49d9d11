#pragma once
// A system line of a feedback conversation. Part: msgText (left as the template has it).
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Text;
}

namespace Norvane {

class FeedBackSystemInfoItem : public ItemDataView {
public:
    static constexpr const char* NAME = "FeedBackSystemInfoItem";

    Engine::Ref<Engine::Text> msgText;

    std::string ComponentName() const override { return NAME; }
    void InitItem() override;
    void Clear() { msgText.Reset(); }
};

}  // namespace Norvane
