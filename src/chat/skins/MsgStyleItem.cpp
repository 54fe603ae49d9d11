/*
 * Draws one skin of the list. SetItemData unpacks the skin, keeps its own copy and fills the parts
 * that Awake looked up, taking ownership and wear from the player proxy and the badge from the red
 * points. Nothing here listens for changes, so a new state shows only when SetItemData runs again.
 */
#include "chat/skins/MsgStyleItem.h"

#include "chat/tables/MessageSkinModel.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/widgets/UIEffects.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

namespace {

// Without a sprite the picture is cleared by an empty name, so a reused item does not keep the
// picture of the skin it showed before.
void ShowSprite(Engine::Image* image, std::shared_ptr<const Engine::Sprite> sprite) {
    if (!image) return;
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite(std::string());
}

}  // namespace

// The check makes repeated calls harmless.
void MsgStyleItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MsgStyleItem>(kTypeName);
}

void MsgStyleItem::Awake() {
    Engine::GameObject* go = gameObject();
    itembg_ = PanelParts::Get<Engine::Image>(go, "itembg");
    itemicon_ = PanelParts::Get<Engine::Image>(go, "itemicon");
    itemname_ = PanelParts::Get<Engine::Text>(go, "itemname");
    itemcur_ = PanelParts::Get<Engine::Image>(go, "itemcur");
    itemstate_ = PanelParts::Get<Engine::Image>(go, "itemstate");
    // Added when the template has none, so the item has a button in either case.
    itemBtn = go->GetOrAddComponent<Engine::Button>();
}

const MessageSkin* MsgStyleItem::msgSkin() const { return skin_.get(); }

Engine::GameObject* MsgStyleItem::itemcur() const { return itemcur_ ? itemcur_->gameObject() : nullptr; }

void MsgStyleItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null for an empty or different value instead of throwing.
    const MessageSkin* skin = std::any_cast<MessageSkin>(&data);
    if (!skin) {
        skin_.reset();
        gameObject()->SetActive(false);
        return;
    }
    // A copy, so the pointer from msgSkin() does not depend on the caller's data; it lasts until
    // the next SetItemData.
    skin_ = std::make_shared<const MessageSkin>(*skin);
    // Needed because an earlier call without a skin may have switched the item off.
    gameObject()->SetActive(true);
    AtlasManager* atlas = AtlasManager::Instance();
    ShowSprite(itembg_.Get(), atlas ? atlas->GetIconById(TexIconModel::GetItemBgIdByRare(skin->rarity)) : nullptr);
    ShowSprite(itemicon_.Get(), atlas ? atlas->GetIconById(skin->icon) : nullptr);
    // Runs after the sprite is set, since the native size comes from it.
    if (Engine::Image* i = itemicon_.Get()) i->SetNativeSize();
    if (Engine::Text* t = itemname_.Get()) t->SetText(skin->name);
    if (Engine::GameObject* cur = itemcur()) cur->SetActive(index == curIdx);

    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const bool inUse = player && player->GetMessageSkinId() == skin->id;
    // Without a player proxy nothing counts as owned, and the item shows the not-owned label.
    const bool owned = player && player->HasMessageSkin(skin->id);
    if (Engine::Image* state = itemstate_.Get()) {
        // In use wins over not owned: a worn skin that is missing from the owned list still reads
        // as in use.
        state->gameObject()->SetActive(inUse || !owned);
        if (inUse) ShowSprite(state, atlas ? atlas->GetIconByName(kInUseSprite) : nullptr);
        else if (!owned) ShowSprite(state, atlas ? atlas->GetIconByName(kNotOwnedSprite) : nullptr);
    }
    // Both branches are needed: an item reused for another skin must lose the old badge.
    if (ServerRedPoints::CheckRedPoint(RedPointModuleType::MsgSkin, skin->id))
        UIEffects::AddRedPoint(kBadge, transform(), {-26.2f, -4.4f});
    else
        UIEffects::ClearEffect(kBadge, transform());
}

Engine::Image* MsgStyleItem::itembg() const { return itembg_.Get(); }
Engine::Image* MsgStyleItem::itemicon() const { return itemicon_.Get(); }
Engine::Text* MsgStyleItem::itemname() const { return itemname_.Get(); }
Engine::Image* MsgStyleItem::itemstate() const { return itemstate_.Get(); }

}  // namespace Norvane
