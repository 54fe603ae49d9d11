/*
 * Shows an item as one line of text and reports two kinds of tap through the same click path. The
 * template is given its parts first, InitItem then finds them and hooks up the copy button, and
 * SetItemData fills the text. What tells a copy from a plain tap is the click data, which is set
 * only for the length of the copy call.
 */
#include "devtools/gm/SettingTestItem.h"

#include "ui/panels/PanelParts.h"
#include "core/util/StringHelper.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/ItemModel.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
namespace {

// The part at `path` below the row with a T on it, made where the row lacks either.
template <class T>
T* Part(Engine::GameObject* row, std::string_view path) {
    Engine::GameObject* go = PanelParts::Get<Engine::GameObject>(row, path);
    return go ? go->GetOrAddComponent<T>() : nullptr;
}

}  // namespace

SettingTestItem* SettingTestItem::MakeTemplate(Engine::GameObject* row) {
    if (!row) return nullptr;
    row->GetOrAddComponent<Engine::Button>();
    Part<Engine::Text>(row, "content");
    Part<Engine::Button>(row, "copyId");
    return row->GetOrAddComponent<SettingTestItem>();
}

void SettingTestItem::InitItem() {
    Engine::GameObject* root = gameObject();
    itemBtn = root->GetComponent<Engine::Button>();
    content = Engine::Find<Engine::Text>(root, "content");
    copyId = Engine::Find<Engine::Button>(root, "copyId");
    ItemDataView::InitItem();
    UIInput::AddOnClickEvent(copyId.Get(), this, [this] { OnCopyIdClick(); });
}

void SettingTestItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null for data of another type instead of throwing; the
    // old text then stays.
    const Item* const* row = std::any_cast<const Item*>(&data);
    if (!row || !*row) return;
    if (Engine::Text* text = content.Get()) text->SetText(StringHelper::Fmt("ID-{0} {1}", {(*row)->id, (*row)->name}));
}

void SettingTestItem::OnCopyIdClick() {
    // The mark is cleared straight after the call, or the next plain tap would also count as a
    // copy.
    ClickData = CopyMark{};
    OnClick();
    ClickData.reset();
}

void SettingTestItem::Clear() {
    content = nullptr;
    copyId = nullptr;
}

}  // namespace Norvane
