#pragma once
// What the account screens read of the features above them. Each feature fills its entries when
// it installs (or the program's wiring does); an unset entry does nothing. Kept in a singleton,
// so every test world starts without them.
#include "core/util/Singleton.h"
#include "sproto/Types.h"

#include <functional>

namespace SprotoType {
class ItemDataOp;
}

namespace Norvane {

class AccountHooks : public Singleton<AccountHooks> {
    NORVANE_SINGLETON(AccountHooks);

public:
    // ---- items ----
    // The bag's ItemOp: the operations applied to the bag in list order, then the bag's update
    // event posted.
    std::function<void(const sproto::RecordList<SprotoType::ItemDataOp>& ops)> itemOp;

    // Hands the operations to the bag; without a bag they are logged and dropped (the bag reads
    // its entries from the server when it comes).
    static void ItemOp(const sproto::RecordList<SprotoType::ItemDataOp>& ops);

private:
    AccountHooks() = default;
};

}  // namespace Norvane
