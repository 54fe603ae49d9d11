/*
 * Fills one milestone row by passing its collect task to the first cell and its reveal task to the
 * second, which needs the panel set before InitItem because the cells are bound to it there.
 */
#include "festivals/secrets/ActivitySecretsRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Image.h"
#include "festivals/secrets/ActivitySecretsRewardTypeItem.h"
#include "ui/panels/UIPanel.h"

#include <fmt/format.h>

namespace Norvane {

// Index 7 gives "ActivitySecrets_num07"; 10 would need a second digit, so it falls back to
// "ActivitySecrets_num00".
std::string ActivitySecretsRewardItem::NumberSprite(int index) {
    return index >= 0 && index <= 9 ? fmt::format("ActivitySecrets_num0{}", index) : std::string("ActivitySecrets_num00");
}

void ActivitySecretsRewardItem::InitItem() {
    ItemDataView::InitItem();
    num_ = PanelParts::Get<Engine::Image>(this, "num");
    item1_ = PanelParts::Get<ActivitySecretsRewardTypeItem>(this, "item1");
    item2_ = PanelParts::Get<ActivitySecretsRewardTypeItem>(this, "item2");
    for (ActivitySecretsRewardTypeItem* cell : {item1_.Get(), item2_.Get()})
        if (cell) cell->Bind(_uiPanel.Get());
}

void ActivitySecretsRewardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the row
    // keeps its earlier number and cells.
    const auto* info = std::any_cast<SecretsRewardInfo>(&data);
    if (!info) return;
    _info = *info;
    PanelParts::SetAtlasSprite(num_.Get(), NumberSprite(_info.index));
    // Resizes the image to the sprite just set, whose dimensions may differ from the last one's.
    if (Engine::Image* image = num_.Get()) image->SetNativeSize();
    if (ActivitySecretsRewardTypeItem* cell = item1_.Get()) cell->InitData(_info.task1);
    if (ActivitySecretsRewardTypeItem* cell = item2_.Get()) cell->InitData(_info.task2);
}

void ActivitySecretsRewardItem::Clear() {
    num_.Reset();
    item1_.Reset();
    item2_.Reset();
}

Engine::Image* ActivitySecretsRewardItem::num() const { return num_.Get(); }
ActivitySecretsRewardTypeItem* ActivitySecretsRewardItem::item1() const { return item1_.Get(); }
ActivitySecretsRewardTypeItem* ActivitySecretsRewardItem::item2() const { return item2_.Get(); }

}  // namespace Norvane
