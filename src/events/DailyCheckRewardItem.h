#pragma once
// One day of the sign-in grid: the day's first reward item with its count and name, the day
// number, and the marks of today, of a missed day that can be made up and of a signed day. The
// red point shows on today's cell until it is signed. Cells made without a template get plain
// parts (InitItem).
#include "engine/Ref.h"
#include "events/SignInModel.h"
#include "ui/widgets/ItemDataView.h"

#include <optional>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class DailyCheckRewardItem : public ItemDataView {
public:
    static constexpr const char* NAME = "DailyCheckRewardItem";
    static constexpr const char* kRedPoint = "RedPoint2";

    std::optional<SignIn> _SignIn;
    Engine::Ref<Engine::Image> today;
    Engine::Ref<Engine::Image> itemicon;
    Engine::Ref<Engine::Image> itemnnumbg;
    Engine::Ref<Engine::Text> itemnum;
    Engine::Ref<Engine::Image> itemdatebg;
    Engine::Ref<Engine::Text> itemdate;
    Engine::Ref<Engine::Image> itemrerecheck;
    Engine::Ref<Engine::Image> itemchecked;
    Engine::Ref<Engine::Text> itemname;

    std::string ComponentName() const override { return NAME; }
    void InitItem() override;
    // data: a SignIn row.
    void SetItemData(const std::any& data, int index, int curIdx) override;
    bool RedPointShown() const;
};

}  // namespace Norvane
