#pragma once
// The ids of the player's story-card records (the article service's, a later feature), which a
// compose result records when its reply arrives. Provided by the articles feature.
#include "core/ports/Ports.h"

#include <vector>

namespace Norvane {

class ArticleRecordIds {
public:
    static constexpr PortInfo port{"ArticleRecordIds", "articles", PortNeed::Required, {}};
    virtual ~ArticleRecordIds() = default;
    // The ids of the held article records, in the article service's order; none before its
    // first fetch.
    virtual std::vector<int> Ids() = 0;
};

}  // namespace Norvane
