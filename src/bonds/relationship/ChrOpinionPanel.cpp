/*
 * Splits the voiced opinions into the list of earlier ones and the current one, which is the last
 * entry and goes into its own text. InitUI collects the parts and hands the list a callback,
 * OnShow sets the row count and fills the rest, and the list then calls OnGetItemByIndex for the
 * rows it needs. The callback reads the history from mData, so the open data stays in use as long
 * as the panel shows rows.
 */
#include "bonds/relationship/ChrOpinionPanel.h"

#include "bonds/relationship/ChrOpinionItem.h"
#include "engine/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "figures/CharacterExtension.h"
#include "tables/CharacterModel.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

void ChrOpinionPanel::InitUI(const UIDataPtr& data) {
    // The panel must be opened with a ChrOpinionPanelData, since OnShow and the row callback read
    // from it directly.
    mData = UIData::As<ChrOpinionPanelData>(data);
    Engine::GameObject* root = gameObject();
    mask_ = PanelParts::Get<Engine::Button>(root, "mask");
    chrIcon_ = PanelParts::Get<Engine::Image>(root, "chrIcon");
    chrBigIcon_ = PanelParts::Get<Engine::RawImage>(root, "chrBigIcon");
    nowTips_ = PanelParts::Get<Engine::Text>(root, "nowTips");
    list_ = PanelParts::Get<Engine::LoopListView>(root, "loopListView");
    // Starts with no rows; the real count is set in OnShow.
    if (Engine::LoopListView* list = list_.Get())
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
}

void ChrOpinionPanel::RegisterUIEvent() { UIInput::AddOnClickEvent(mask_.Get(), this, [this] { OnBackBtnClick(); }); }

void ChrOpinionPanel::ClearUIComponents() {
    mask_ = nullptr;
    chrIcon_ = nullptr;
    chrBigIcon_ = nullptr;
    nowTips_ = nullptr;
    list_ = nullptr;
}

void ChrOpinionPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const auto& history = mData->history;
    // Every opinion but the current one is a bubble.
    const int bubbles = history.empty() ? 0 : static_cast<int>(history.size()) - 1;
    if (Engine::LoopListView* list = list_.Get()) {
        list->SetListItemCount(bubbles, true);
        // The count may be the same as before while the texts differ, so the shown rows are filled
        // again as well.
        list->RefreshAllShownItem();
    }
    // For a history of three entries this is the third, and the list holds the first two.
    if (Engine::Text* t = nowTips_.Get()) t->SetText(history.empty() ? std::string() : history.back());
    // Without a character row or a sprite the icon stays as it was.
    if (const Character* row = CharacterModel::Instance().GetCharacterById(mData->chrId))
        if (Engine::Image* icon = chrIcon_.Get())
            if (auto sprite = CharacterExtension::GetCharMsgIcon(*row)) icon->SetSprite(sprite->name, sprite->size);
    if (Engine::RawImage* big = chrBigIcon_.Get()) {
        // Character ids start at 1 and the array at 0: id 3 gives index 2. Ids outside 1 to 4 are
        // held to the nearest end, so 0 gives index 0 and 7 gives index 3, and the array access
        // stays in range.
        const int index = std::clamp(mData->chrId - 1, 0, 3);
        auto texture = TexIconModel::Instance().GetTextureByName(chrBigIconCfg[static_cast<std::size_t>(index)], "Character");
        big->SetTexture(texture ? texture->name() : std::string());
    }
}

Engine::LoopListViewItem* ChrOpinionPanel::OnGetItemByIndex(Engine::LoopListView* view, int index) {
    const auto& history = mData->history;
    if (index < 0 || index >= static_cast<int>(history.size())) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(kRow);
    auto* row = item ? item->GetComponent<ChrOpinionItem>() : nullptr;
    if (!row) return item;
    // The part lookup is done once per row view; the flag on the item remembers it when the view
    // is used for another index.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
    }
    row->SetItemData(history[static_cast<std::size_t>(index)], index, -1);
    return item;
}

void ChrOpinionPanel::OnBackBtnClick() { CloseSelf(false); }

Engine::Text* ChrOpinionPanel::nowTips() const { return nowTips_.Get(); }
Engine::LoopListView* ChrOpinionPanel::loopListView() const { return list_.Get(); }

NORVANE_REGISTER_PANEL(ChrOpinionPanel)

}  // namespace Norvane
