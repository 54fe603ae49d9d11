/*
 * Fills a character tab from its table row and switches between its two pictures. Init must come
 * before ChangeTag can mark a tab as chosen.
 */
#include "shop/StoreRoleTabView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/CharacterModel.h"

#include <map>
#include <string>

namespace Norvane {
namespace {

const std::map<int, std::string> kKeys{
    {1, "Video_tab_tavin_"}, {2, "Video_tab_quen_"}, {3, "Video_tab_mirel_"}, {4, "Video_tab_sorra_"}};

}  // namespace

void StoreRoleTabView::Bind() {
    // Awake and Init both call this, and either may come first; the flag lets the lookups run
    // once.
    if (bound_) return;
    bound_ = true;
    normal = PanelParts::Get<Engine::Image>(this, "normal");
    choose = PanelParts::Get<Engine::Image>(this, "choose");
    name = PanelParts::Get<Engine::Text>(this, "name");
}

void StoreRoleTabView::Init(const Character& row) {
    Bind();
    // Only the address is kept, so the row must outlive the tab.
    character = &row;
    const auto key = kKeys.find(row.id);
    if (key == kKeys.end()) {
        if (normal) normal->SetSprite(std::string());
        if (choose) choose->SetSprite(std::string());
    } else {
        PanelParts::SetAtlasSprite(normal, key->second + "nomal");
        PanelParts::SetAtlasSprite(choose, key->second + "choose");
    }
    PanelParts::SetText(name, row.name);
}

void StoreRoleTabView::ChangeTag(int id) {
    // Without a row the tab counts as not chosen.
    const bool chosen = character && character->id == id;
    PanelParts::SetShown(choose, chosen);
    PanelParts::SetShown(normal, !chosen);
}

}  // namespace Norvane
