/*
 * Forwards two requests to callbacks held in the singleton and turns an unset or throwing callback
 * into a plain "none" answer.
 */
#include "mail/MailHooks.h"

#include "engine/Log.h"

#include <exception>

namespace Norvane {

void MailHooks::ShowItemCell(Engine::GameObject* cell, const SprotoType::ItemData& item, bool isDetailView,
                             bool fromBag) {
    // A copy is called, so the function object outlives a change of the stored entry during the
    // call.
    auto call = Instance().showItemCell;
    if (!call || !cell) return;
    try {
        call(cell, item, isDetailView, fromBag);
    } catch (const std::exception& e) {
        Engine::Log::Error("MailHooks: an item cell failed: {}", e.what());
    }
}

std::optional<std::int64_t> MailHooks::BagItemCount(int itemId) {
    auto call = Instance().bagItemCount;
    if (!call) return std::nullopt;
    // Catches what derives from std::exception; anything else thrown passes on to the caller.
    try {
        return call(itemId);
    } catch (const std::exception& e) {
        Engine::Log::Error("MailHooks: the bag count of item {} failed: {}", itemId, e.what());
    }
    return std::nullopt;
}

}  // namespace Norvane
