/*
 * Fills one outfit group from a list of offers. Bind finds the title and both template cells once;
 * Init picks a template by type, shows only that template's container and has UIRows fill a cell
 * for each offer, wiring its tap to the detail pop-up.
 */
#include "shop/StoreFashionItemGroupView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/GoodsData.h"
#include "shop/StoreDetailPanel.h"
#include "shop/StoreGoodsView.h"
#include "tables/DocModel.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {
namespace {

Engine::GameObject* ContainerOf(StoreGoodsView* templ) {
    return templ && templ->transform()->parent() ? templ->transform()->parent()->gameObject() : nullptr;
}

}  // namespace

StoreGoodsView* StoreFashionItemGroupView::Template(const char* path) {
    Engine::GameObject* go = PanelParts::Get<Engine::GameObject>(this, path);
    if (auto* cell = go->GetComponent<StoreGoodsView>()) return cell;
    // A cell made by path takes its taps on itself.
    if (!go->GetComponent<Engine::Image>()) go->AddComponent<Engine::Image>();
    // The button has to sit on the cell's own object, because StoreGoodsView's Bind looks there
    // before it turns to a child.
    go->GetOrAddComponent<Engine::Button>();
    return go->AddComponent<StoreGoodsView>();
}

void StoreFashionItemGroupView::Bind() {
    // Awake and Init both call this, in whichever order they come.
    if (bound_) return;
    bound_ = true;
    title = PanelParts::Get<Engine::Text>(this, "title");
    suit_temple = Template("suit/suit_temple");
    other_temple = Template("other/other_temple");
}

void StoreFashionItemGroupView::Init(int outfitType, const std::vector<std::shared_ptr<SprotoType::GoodsData>>& list) {
    Bind();
    type = outfitType;
    PanelParts::SetText(title, DocModel::Instance().GetDocContentById(kTitleText + type));
    // The templates only serve as patterns for the rows, so they stay hidden themselves.
    PanelParts::SetShown(suit_temple, false);
    PanelParts::SetShown(other_temple, false);
    PanelParts::SetShown(ContainerOf(suit_temple), type == 0);
    PanelParts::SetShown(ContainerOf(other_temple), type != 0);
    StoreGoodsView* templ = type == 0 ? suit_temple : other_temple;
    UIRows::FillGroupView<StoreGoodsView>(templ, static_cast<int>(list.size()), [&](int i, StoreGoodsView* cell) {
        const auto& offer = list[static_cast<std::size_t>(i)];
        if (type == 0) cell->InitFashionSuit(offer);
        else cell->InitFashionNormal(offer);
        // Captures the shared pointer by value, so the offer outlives the list passed to Init.
        UIInput::AddOnClickEvent(cell->button, this, [offer] { StoreDetailPanel::Open(offer); }, true);
    });
}

}  // namespace Norvane
