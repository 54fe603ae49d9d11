#pragma once
// A card's article read and finished without the reader (the reader's own screen closes when the
// read is refused). Provided by the articles feature.
#include "core/ports/Ports.h"

#include <functional>

namespace Norvane {

class ArticleFinish {
public:
    static constexpr PortInfo port{"ArticleFinish", "articles", PortNeed::Required, {}};
    using Done = std::function<void(int result)>;
    virtual ~ArticleFinish() = default;
    // Reports the article as read (no scan bonus); `done` gets the server's result (0: read).
    virtual void Read(int articleId, Done done) = 0;
    // Reports the article as finished with nothing read in it; `done` gets the server's result.
    virtual void Finish(int articleId, Done done) = 0;
    // Closes the article reader after a refused read (without its closing animation).
    virtual void CloseReader() = 0;
};

}  // namespace Norvane
