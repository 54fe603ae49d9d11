#pragma once
// A line of the collect map's dialogue history: the dialogue's name.
//
// Parts by path below the line: desc (text).
#include "engine/Ref.h"
#include "engine/ui/Text.h"

#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Text;
}

namespace Norvane {

class MapHistoryInfoItem : public ItemDataView {
public:
    static constexpr const char* NAME = "MapHistoryInfoItem";
    std::string ComponentName() const override { return NAME; }

    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear();

    Engine::Text* desc() const { return desc_.Get(); }

private:
    void Bind();

    Engine::Ref<Engine::Text> desc_;
};

}  // namespace Norvane
