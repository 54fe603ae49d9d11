/*
 * Draws one row of the dream meeting list: the meeting's dialogue is looked up for its name, and
 * the frame marks the current row. Awake, InitItem and SetItemData all call Bind, so the parts are
 * found once, whichever runs first.
 */
#include "storymodes/dream/DreamDungonItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "storymodes/dream/DreamDungonData.h"
#include "tables/DialogueModel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void DreamDungonItem::Bind() {
    if (bound_) return;
    bound_ = true;
    itemName = PanelParts::Get<Engine::Text>(gameObject(), "itemName");
    selected = PanelParts::Get<Engine::GameObject>(gameObject(), "selected");
    itemBtn = gameObject()->GetComponent<Engine::Button>();
}

void DreamDungonItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
}

void DreamDungonItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    Bind();
    // The pointer form of any_cast yields null for another payload type instead of throwing; the
    // row then shows an empty name.
    const auto* meeting = std::any_cast<DreamDungonData>(&data);
    const Dialogue* row = meeting ? DialogueModel::Instance().GetDialogueFastByDlgId(meeting->dlgId) : nullptr;
    if (auto* name = itemName.Get()) name->SetText(row ? row->name : std::string());
    if (auto* frame = selected.Get()) frame->SetActive(index == curIdx);
}

}  // namespace Norvane
