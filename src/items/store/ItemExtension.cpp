/*
 * Turns an item table row into what screens show: sprites looked up by texture icon id, the expiry
 * date and its text, and the row behind an item id. The sprite getters differ in how they derive
 * the icon id and share one atlas lookup, whose null result SetSprite accepts as a request to
 * clear the image. The one piece of state is the set of item ids already reported as having no
 * row.
 */
#include "items/store/ItemExtension.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Singleton.h"
#include "engine/ui/Image.h"
#include "tables/ItemModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"

#include <fmt/format.h>

#include <set>

namespace Norvane {
namespace {

std::set<int>& Reported() {
    static std::set<int> ids;
    return ids;
}
// Registers the clearing of the reported ids with the engine's static state, so a missing row can
// be named again afterwards. The constant itself is never read; it exists for the call in its
// initializer.
[[maybe_unused]] const bool kReportedReset = Engine::StaticState::Register([] { Reported().clear(); });

std::shared_ptr<const Engine::Sprite> Icon(int texIconId) {
    AtlasManager* atlas = AtlasManager::Instance();
    return atlas ? atlas->GetIconById(texIconId) : nullptr;
}

}  // namespace

std::shared_ptr<const Engine::Sprite> ItemExtension::GetItemIcon(const Item& item) { return Icon(item.icon); }

std::shared_ptr<const Engine::Sprite> ItemExtension::GetItemBg(const Item& item) {
    return Icon(TexIconModel::GetItemBgIdByRare(item.rare));
}

std::shared_ptr<const Engine::Sprite> ItemExtension::GetItemCharacterIcon(const Item& item) {
    return Icon(TexIconModel::GetItemChrByChrId(item.chr));
}

bool ItemExtension::IsCardItem(const Item& item) { return item.type == 1 && item.subtype == 1; }

std::optional<DateTime> ItemExtension::ValidUntil(const Item& item) {
    if (item.timeValid.empty()) return std::nullopt;
    return DateTime::TryParse(item.timeValid);
}

std::string ItemExtension::ValidUntilText(const DateTime& until) {
    return fmt::format("该道具将在{:04}年{:02}月{:02}日{:02}:{:02}失效", until.Year(), until.Month(), until.Day(),
                       until.Hour(), until.Minute());
}

std::optional<std::string> ItemExtension::ExpiryLine(const Item& item, const DateTime& now) {
    const std::optional<DateTime> until = ValidUntil(item);
    if (!until) return std::nullopt;
    constexpr std::int64_t kMinute = 60, kKeptDays = 730;
    const std::int64_t remaining = until->WholeSeconds() - now.WholeSeconds();
    // Compared in whole seconds: with 60 left the date is still shown, with 59 the item already
    // reads as expired, because -59 also passes the next test. That test stops holding 63,072,000
    // seconds (730 days) after the date.
    if (remaining >= kMinute) return ValidUntilText(*until);
    if (-remaining < kKeptDays * 86'400) return std::string("该道具已经失效");
    return std::nullopt;
}

const Item* ItemExtension::FindRow(int itemId) {
    const Item* row = ItemModel::Instance().GetItemByIdFast(itemId);
    // insert().second is true just for an id not yet in the set, so repeated lookups of the same
    // missing row stay quiet.
    if (!row && Reported().insert(itemId).second)
        Engine::Log::Warn("item {} has no row in the item table; it is left out", itemId);
    return row;
}

void ItemExtension::SetSprite(Engine::Image* image, const std::shared_ptr<const Engine::Sprite>& sprite,
                              bool nativeSize) {
    if (!image) return;
    if (!sprite) {
        image->SetSprite(std::string());
        return;
    }
    image->SetSprite(sprite->name, sprite->size);
    if (nativeSize) image->SetNativeSize();
}

}  // namespace Norvane
