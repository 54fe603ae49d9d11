#pragma once
// A row of the card battle's main screen: one mode (its data, 2 Cognize, 3 Memory, 4 Dreamland)
// with the plays left today, "今日剩余次数：{day_num}/{daily limit}", and the badge "RedPoint2"
// while plays are left. Other modes change nothing.
//
// Parts by path: tips.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class Text;
}

namespace Norvane {

class CardGameEnterItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "CardGameEnterItem";
    static constexpr const char* kBadge = "RedPoint2";

    void SetItemData(const std::any& data, int index, int curIdx) override;
    std::string ComponentName() const override { return kTypeName; }
    void Clear() { tips = nullptr; }

    Engine::Ref<Engine::Text> tips;

private:
    void Bind();
};

}  // namespace Norvane
