/*
 * Binds one outfit cell to its data and sets its frame, icon and state marks. FindParts collects
 * the child widgets, InitItem adds the list item and the proxy, and SetItemData then redraws the
 * cell on each bind, since a reused cell may still show another outfit. The concrete cell supplies
 * ShowFrame, ShowOwn and ShowLocked, which SetItemData calls in that order. The click of a
 * selected row comes at the very end, once the cell is complete.
 */
#include "outfits/FashionItemView.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "outfits/FashionHelp.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/FashionData.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void FashionItemView::ShowSprite(Engine::Image* image, const std::shared_ptr<const Engine::Sprite>& sprite,
                                 bool nativeSize) {
    if (!image) return;
    // Without a sprite the image is emptied, so a reused cell doesn't keep the previous outfit's
    // picture.
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite("");
    if (nativeSize) image->SetNativeSize();
}

void FashionItemView::Awake() { FindParts(); }

void FashionItemView::FindParts() {
    Engine::GameObject* root = gameObject();
    if (!itemBtn) itemBtn = root->GetOrAddComponent<Engine::Button>();
    rarebg = PanelParts::Get<Engine::Image>(root, "rarebg");
    itemIcon = PanelParts::Get<Engine::Image>(root, "itemIcon");
    itemChoose = PanelParts::Get<Engine::Image>(root, "itemChoose");
    itemWearing = PanelParts::Get<Engine::GameObject>(root, "itemWearing");
    // Only in this branch may the child be absent; itemFav is then empty and SetItemData skips the
    // like mark.
    if (LikeMarkOptional()) {
        Engine::GameObject* fav = PanelParts::Find<Engine::GameObject>(root, "itemFav");
        itemFav = fav ? fav->GetOrAddComponent<Engine::Image>() : nullptr;
    } else {
        itemFav = PanelParts::Get<Engine::Image>(root, "itemFav");
    }
    itemLock = PanelParts::Get<Engine::Image>(root, "itemLock");
    itemRedPoint = PanelParts::Get<Engine::GameObject>(root, "itemRedPoint");
}

void FashionItemView::InitItem() {
    // Awake may not have run yet, or Clear may have dropped the references; rarebg stands for the
    // whole set here.
    if (!rarebg) FindParts();
    ItemDataView::InitItem();
    viewItem2 = GetComponent<Engine::LoopListViewItem>();
    fashionProxy = ProxyManager::GetProxy<FashionProxy>();
}

void FashionItemView::Clear() {
    rarebg = nullptr;
    itemIcon = nullptr;
    itemChoose = nullptr;
    itemWearing = nullptr;
    itemFav = nullptr;
    itemLock = nullptr;
    itemRedPoint = nullptr;
}

void FashionItemView::ShowWearing(const Fashion& row) {
    if (Engine::GameObject* wearing = itemWearing.Get()) wearing->SetActive(FashionProxy::HasWearing(row.chr, row.id));
}

void FashionItemView::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The choose list's long-press handler reads this transform to place its tip.
    ClickData = transform();
    const bool selected = index == curIdx;
    if (Engine::Image* choose = itemChoose.Get()) {
        choose->gameObject()->SetActive(selected);
        choose->SetEnabled(selected);
    }

    bool clicks = false;
    // Reset first, so that a payload of another type or a null record leaves no row from the last
    // bind and the cell hides.
    _Fashion = nullptr;
    if (auto* row = std::any_cast<const Fashion*>(&data)) {
        _Fashion = *row;
        clicks = selected;
    } else if (auto* owned = std::any_cast<std::shared_ptr<SprotoType::FashionData>>(&data)) {
        if (*owned) _Fashion = FashionModel::Instance().GetFashionById((*owned)->id());
    }
    gameObject()->SetActive(_Fashion != nullptr);
    if (!_Fashion) return;
    const Fashion& row = *_Fashion;

    ShowFrame(row);
    if (Engine::GameObject* badge = itemRedPoint.Get())
        badge->SetActive(ServerRedPoints::CheckRedPoint(RedPointModuleType::Fashion, row.id));
    ShowWearing(row);
    // A cell bound before InitItem has no cached proxy and looks it up here.
    FashionProxy* store = fashionProxy ? fashionProxy : ProxyManager::GetProxy<FashionProxy>();
    if (Engine::Image* fav = itemFav.Get()) {
        // Only the value 1 counts as liked; the store can also answer -1.
        const bool liked = store && store->IsLikeIt(row.id) == 1;
        fav->gameObject()->SetActive(liked);
        if (liked) fav->SetSprite(kLikeSprite);
    }
    ShowOwn(row);
    ShowSprite(itemIcon.Get(), FashionHelp::GetFashionIcon(row), false);
    // Without the store nothing counts as owned, so the lock and the not-owned cover appear.
    const bool owned = store && store->HasFashion(row.id);
    if (Engine::Image* lock = itemLock.Get()) lock->gameObject()->SetActive(!owned);
    if (!owned) {
        ShowLocked(row);
        ShowWearing(row);
    }
    // The wardrobe's selected cell acts as tapped, so the detail pane shows its outfit.
    if (clicks) OnClick();
}

Engine::Routine FashionItemView::MoveLocalX(float x) {
    // Y is read back and kept. A transform of another kind isn't moved, but the wait still
    // follows.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        Engine::Vector2 p = rect->anchoredPosition();
        p.x = x;
        rect->SetAnchoredPosition(p);
    }
    co_await Engine::NextFrame();
}

}  // namespace Norvane
