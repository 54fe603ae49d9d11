/*
 * Fills one row of a scrolling whisper list from a whisper record and its rows in the whisper and
 * item tables. Each entry point binds the child parts first, so a row can be initialised or given
 * data in either order. The record supplies only the id and the listened state; name, description,
 * length and item come from the tables.
 */
#include "chat/whisper/WhisperListItem.h"

#include "chat/service/WhisperProxy.h"
#include "chat/tables/WhisperInfoModel.h"
#include "chat/whisper/WhisperPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "protocol/SprotoType/WhisperData.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void WhisperListItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<WhisperListItem>(kTypeName);
}

void WhisperListItem::Bind() {
    // whisperName_ stands for the whole set: once it is bound, later calls return at once, so the
    // lookup isn't repeated each time a recycled row gets new data.
    if (whisperName_) return;
    Engine::GameObject* go = gameObject();
    itemBtn = go->GetOrAddComponent<Engine::Button>();
    whisperName_ = PanelParts::Get<Engine::Text>(go, "whisperName");
    whisperDesc_ = PanelParts::Get<Engine::Text>(go, "whisperDesc");
    itemNum_ = PanelParts::Get<Engine::Text>(go, "itemNum");
    whisperDuration_ = PanelParts::Get<Engine::Text>(go, "whisperDuration");
    itemrare_ = PanelParts::Get<Engine::Image>(go, "itemrare");
    itemIcon_ = PanelParts::Get<Engine::Image>(go, "itemrare/itemIcon");
    itemRedpoint_ = PanelParts::Get<Engine::GameObject>(go, "itemRedpoint");
}

void WhisperListItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
}

void WhisperListItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null for another type instead of throwing. The held type
    // must match exactly.
    const auto* given = std::any_cast<std::shared_ptr<SprotoType::WhisperData>>(&data);
    if (!given || !*given) return;
    // An id without a table row gives a null row: the texts become empty and the length reads
    // "00:00".
    const WhisperInfo* row = WhisperInfoModel::Instance().GetWhisperInfoById((*given)->id());
    if (Engine::Text* t = whisperName_.Get()) t->SetText(row ? row->name : std::string());
    if (Engine::Text* t = whisperDesc_.Get()) t->SetText(row ? row->desc : std::string());
    if (Engine::Text* t = itemNum_.Get()) t->SetText(std::string());
    if (Engine::Text* t = whisperDuration_.Get()) t->SetText(WhisperPanel::TimeText(row ? row->time : 0));
    if (const Item* item = row ? ItemModel::Instance().GetItemByIdFast(row->item) : nullptr) {
        if (Engine::Image* frame = itemrare_.Get())
            if (auto bg = ItemExtension::GetItemBg(*item)) frame->SetSprite(bg->name, bg->size);
        if (Engine::Image* icon = itemIcon_.Get())
            if (auto sprite = ItemExtension::GetItemIcon(*item)) {
                icon->SetSprite(sprite->name, sprite->size);
                icon->SetNativeSize();
            }
    }
    // A whisper that was seen but not played still carries the mark; only kListened hides it.
    if (Engine::GameObject* mark = itemRedpoint_.Get()) mark->SetActive((*given)->state() != WhisperProxy::kListened);
}

// Resetting whisperName_ also makes the next Bind look up the parts again.
void WhisperListItem::Clear() {
    whisperName_ = nullptr;
    whisperDesc_ = nullptr;
    itemNum_ = nullptr;
    whisperDuration_ = nullptr;
    itemrare_ = nullptr;
    itemIcon_ = nullptr;
    itemRedpoint_ = nullptr;
}

Engine::Text* WhisperListItem::whisperName() const { return whisperName_.Get(); }
Engine::Text* WhisperListItem::whisperDuration() const { return whisperDuration_.Get(); }
Engine::GameObject* WhisperListItem::itemRedpoint() const { return itemRedpoint_.Get(); }

}  // namespace Norvane
