/*
 * Turns a goods row's rarity into a background icon id and fetches that icon, or null without an
 * atlas manager.
 */
#include "shop/GoodsExtension.h"

#include "shop/GoodsModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"

namespace Norvane {

std::shared_ptr<const Engine::Sprite> GoodsExtension::GetGoodsBg(const Goods& goods) {
    AtlasManager* atlas = AtlasManager::Instance();
    return atlas ? atlas->GetIconById(TexIconModel::GetItemBgIdByRare(goods.rarity)) : nullptr;
}

}  // namespace Norvane
