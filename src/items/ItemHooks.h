#pragma once
// What the items layer reads of the features above it. Each feature fills its entries when it
// installs; an unset entry answers "none". Kept in a singleton, so every test world starts
// without them.
#include "core/util/Singleton.h"

#include <functional>
#include <vector>

namespace Norvane {

class ItemHooks : public Singleton<ItemHooks> {
    NORVANE_SINGLETON(ItemHooks);

public:
    // ---- articles ----
    // The ids of the player's article records, in the article service's order.
    std::function<std::vector<int>()> articleIds;

    // The entries asked safely: an unset entry gives the "none" answer.
    static std::vector<int> ArticleIds();

private:
    ItemHooks() = default;
};

}  // namespace Norvane
