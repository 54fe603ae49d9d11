#pragma once
// Pictures of a goods row.
#include <memory>

namespace Engine {
struct Sprite;
}

namespace Norvane {

struct Goods;

class GoodsExtension {
public:
    // The atlas icon of the item background of the row's rarity (none when no atlas has it).
    static std::shared_ptr<const Engine::Sprite> GetGoodsBg(const Goods& goods);
};

}  // namespace Norvane
