#pragma once
// What the player layer's story-card lists (and the jump hub below the articles) read of the
// articles (and the main screen's unfinished reading): the player's record of a story card and the
// card last read of a character.
// Provided by the articles feature.
#include "core/ports/Ports.h"

#include <optional>
#include <string>

namespace Norvane {

class ArticleFacts {
public:
    static constexpr PortInfo port{"ArticleFacts", "articles", PortNeed::Required, {}};
    struct Record {
        int state = 0;
        std::string dt;
        bool scanBuff = false;  // the reading goes on with the scan buff
    };
    virtual ~ArticleFacts() = default;
    // The player's record of an article; none before the server sent one.
    virtual std::optional<Record> RecordOf(int articleId) = 0;
    // The story card last read of a character (-1 none).
    virtual int LastReadingId(int chr) = 0;
};

}  // namespace Norvane
