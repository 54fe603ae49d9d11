/*
 * Fills one shop tab from a fixed table keyed by outfit type and marks it when its type is the
 * chosen one. Init stores the type that ChangeTag later compares with, so Init has to come first
 * for a tab of any type but the default 0.
 */
#include "shop/StoreTypeTabView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <utility>

namespace Norvane {
namespace {

const std::map<int, std::pair<std::string, std::string>> kTypes{{0, {"Suit_icon_suit", "套餐"}},
                                                                 {1, {"Suit_icon_hat", "帽子"}},
                                                                 {2, {"Suit_icon_jacket", "上衣"}},
                                                                 {3, {"Suit_icon_trousers", "裤子"}}};

}  // namespace

void StoreTypeTabView::Bind() {
    // Awake and Init both call this, in either order; the flag makes the part lookup happen once.
    if (bound_) return;
    bound_ = true;
    icon = PanelParts::Get<Engine::Image>(this, "icon");
    label = PanelParts::Get<Engine::Text>(this, "label");
    hint = PanelParts::Get<Engine::GameObject>(this, "hint");
    choose = PanelParts::Get<Engine::GameObject>(this, "choose");
}

void StoreTypeTabView::Init(int outfitType) {
    Bind();
    type = outfitType;
    const auto it = kTypes.find(type);
    // An unknown type blanks both parts, so a tab set up again keeps nothing of its earlier type.
    if (it == kTypes.end()) {
        if (icon) icon->SetSprite(std::string());
        PanelParts::SetText(label, std::string());
    } else {
        PanelParts::SetAtlasSprite(icon, it->second.first);
        PanelParts::SetText(label, it->second.second);
    }
    PanelParts::SetShown(hint, false);
}

void StoreTypeTabView::ChangeTag(int chosenType) { PanelParts::SetShown(choose, chosenType == type); }

}  // namespace Norvane
