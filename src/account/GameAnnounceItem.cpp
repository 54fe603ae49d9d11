/*
 * Fills one tab from a notice: InitItem binds the parts, and SetItemData redraws label, button and
 * badge whenever the list binds the row or refreshes it.
 */
#include "account/GameAnnounceItem.h"

#include "account/NoticeModel.h"
#include "ui/panels/PanelParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/resources/LocalDataManager.h"

namespace Norvane {

namespace {
constexpr Engine::Color kSelected{1, 1, 1, 1};
constexpr Engine::Color kOther{98.0f / 255, 98.0f / 255, 98.0f / 255, 1};
}  // namespace

// A notice without a stored flag reads as 0, hence unread.
bool GameAnnounceItem::IsRead(int noticeId) {
    return LocalDataManager::Instance().GetIntWithId(LocalDataEnum::GameAnnounceRedPoint, noticeId, 0) != 0;
}

void GameAnnounceItem::InitItem() {
    // Each part is bound only while unset, so repeated calls are harmless.
    if (!itemBtn) itemBtn = gameObject()->GetOrAddComponent<Engine::Button>();
    if (!btn_label) btn_label = PanelParts::Get<Engine::Text>(this, "btn_label");
    if (!redpoint) redpoint = PanelParts::Get<Engine::GameObject>(this, "redpoint");
    ItemDataView::InitItem();
}

void GameAnnounceItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // This form of any_cast yields null on another type instead of throwing; the entry must hold
    // exactly a const Notice*.
    const Notice* const* notice = std::any_cast<const Notice*>(&data);
    if (!notice || !*notice) return;
    const bool selected = index == curIdx;
    if (Engine::Text* label = btn_label.Get()) {
        label->SetText((*notice)->name);
        label->SetColor(selected ? kSelected : kOther);
    }
    if (Engine::Button* button = itemBtn.Get()) {
        button->SetInteractable(!selected);
        if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->SetNativeSize();
    }
    // The flag is read at binding, so a later change appears at the next refresh.
    PanelParts::SetShown(redpoint.Get(), !IsRead((*notice)->id));
}

}  // namespace Norvane
