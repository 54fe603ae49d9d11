#pragma once
// The marker of a keyword of a block's text; it only carries the kind of its story tag.
#include "articles/format/Article.h"
#include "engine/Component.h"

namespace Norvane {

class BlockKeywordView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "BlockKeywordView";
    static void RegisterType();

    BlockTagType TagType = BlockTagType::NONE;

    void Init() {}

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
