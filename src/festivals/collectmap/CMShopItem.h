#pragma once
// An item cell of the collect map's prize preview and shop lists. A prize shows the item's icon
// and name; goods show the icon, the amount, the price (fragment or diamond sprite) and the
// sold-out mark while the goods' server state is 2 (no state reads as on sale).
//
// Parts by path below the cell: itembg, itemicon, itemcountbg, soldOut (images); itemcount, itemown
// (texts).
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "festivals/ActivityDrawingGoodsModel.h"
#include "festivals/ActivityDrawingLotteryShowModel.h"
#include "ui/widgets/ItemDataView.h"

#include <any>
#include <optional>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CMShopItem : public ItemDataView {
public:
    static constexpr const char* NAME = "CMShopItem";
    std::string ComponentName() const override { return NAME; }

    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void RefreshItemData(int curIdx, const std::any& data) override;
    void Clear();

    Engine::Image* itemicon() const { return itemicon_.Get(); }
    Engine::Text* itemcount() const { return itemcount_.Get(); }
    Engine::Text* itemown() const { return itemown_.Get(); }
    Engine::Image* itemcountbg() const { return itemcountbg_.Get(); }
    Engine::Image* soldOut() const { return soldOut_.Get(); }

    std::any _originData;
    std::optional<ActivityDrawingLotteryShow> _LotteryShow;
    std::optional<ActivityDrawingGoods> _GoodsShow;

private:
    void Bind();
    void RefreshData();

    Engine::Ref<Engine::Image> itembg_, itemicon_, itemcountbg_, soldOut_;
    Engine::Ref<Engine::Text> itemcount_, itemown_;
};

}  // namespace Norvane
