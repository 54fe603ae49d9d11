#pragma once
// What the account's requests hand the bag: the item operations a redeemed gift code's reply
// carries. Provided by the items feature.
#include "core/ports/Ports.h"
#include "sproto/Types.h"

namespace SprotoType {
class ItemDataOp;
}

namespace Norvane {

class BagOperations {
public:
    static constexpr PortInfo port{"BagOperations", "items", PortNeed::Required, {}};
    virtual ~BagOperations() = default;
    // Applies the operations to the bag in list order, then posts the bag's update event.
    virtual void Apply(const sproto::RecordList<SprotoType::ItemDataOp>& ops) = 0;
};

}  // namespace Norvane
