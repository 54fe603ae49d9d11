#pragma once
// One outfit-type group of the store's fashion page: a title (text 167 + type) and one cell per
// offer, from the suit template for type 0 and from the other template otherwise. A cell's tap
// opens the goods detail of its offer.
//
// Parts by path below the group: title, suit/suit_temple, other/other_temple (each template a
// StoreGoodsView; its parent is the container that shows).
#include "engine/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class Text;
}

namespace SprotoType {
class GoodsData;
}

namespace Norvane {

class StoreGoodsView;

class StoreFashionItemGroupView : public Engine::Component {
public:
    static constexpr const char* TypeName = "StoreFashionItemGroupView";
    static constexpr int kTitleText = 167;  // + the outfit type

    void Init(int type, const std::vector<std::shared_ptr<SprotoType::GoodsData>>& list);

    Engine::Text* title = nullptr;
    StoreGoodsView* suit_temple = nullptr;
    StoreGoodsView* other_temple = nullptr;
    int type = 0;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    StoreGoodsView* Template(const char* path);
    bool bound_ = false;
};

}  // namespace Norvane
