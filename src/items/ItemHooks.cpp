/*
 * Asks the article hook for ids and turns a thrown std::exception into a log line and an empty
 * list.
 */
#include "items/ItemHooks.h"

#include "engine/Log.h"

#include <exception>

namespace Norvane {

std::vector<int> ItemHooks::ArticleIds() {
    const auto& h = Instance();
    if (!h.articleIds) return {};
    try {
        return h.articleIds();
    } catch (const std::exception& e) {
        Engine::Log::Error("ItemHooks: articleIds failed: {}", e.what());
    }
    return {};
}

}  // namespace Norvane
