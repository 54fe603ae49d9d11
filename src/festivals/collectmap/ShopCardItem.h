#pragma once
// A story-card cell of the collect map's prize preview and shop lists: the card's face, the
// character's name label (characters 1 to 4; none for any other), and the card's name (a prize),
// the price (goods not owned, or goods without a server state) or the owned mark (goods in state 2).
//
// Parts by path below the cell: cards_2D (holding the card face), chrIcon, owned (images), salePrice
// (text).
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "cards/collection/Cards2dView.h"

#include "festivals/ActivityDrawingGoodsModel.h"
#include "festivals/ActivityDrawingLotteryShowModel.h"
#include "ui/widgets/ItemDataView.h"

#include <any>
#include <array>
#include <optional>

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class Cards2dView;

class ShopCardItem : public ItemDataView {
public:
    static constexpr const char* NAME = "ShopCardItem";
    static constexpr std::array<const char*, 5> nameConfig{"", "TimeLimitPack_txt_name01", "TimeLimitPack_txt_name02",
                                                          "TimeLimitPack_txt_name03", "TimeLimitPack_txt_name04"};
    std::string ComponentName() const override { return NAME; }

    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void RefreshItemData(int curIdx, const std::any& data) override;
    void Clear();

    Engine::Image* chrIcon() const { return chrIcon_.Get(); }
    Engine::Text* salePrice() const { return salePrice_.Get(); }
    Engine::Image* owned() const { return owned_.Get(); }
    Cards2dView* tile() const { return tile_.Get(); }

    std::any _originData;
    std::optional<ActivityDrawingLotteryShow> _lotteryShow;
    std::optional<ActivityDrawingGoods> _GoodsShow;

private:
    void Bind();
    void RefreshData();
    // Draws the face and the name label of the card; false when the card has no row.
    bool ShowCard(int cardId);

    Engine::Ref<Engine::RectTransform> cards_2D_;
    Engine::Ref<Cards2dView> tile_;
    Engine::Ref<Engine::Image> chrIcon_, owned_;
    Engine::Ref<Engine::Text> salePrice_;
};

}  // namespace Norvane
