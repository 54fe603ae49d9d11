/*
 * Passes item operations to the installed hook. Without one, a null or empty list is ignored
 * silently.
 */
#include "account/AccountHooks.h"

#include "engine/Log.h"
#include "protocol/SprotoType/ItemDataOp.h"

#include <exception>

namespace Norvane {

void AccountHooks::ItemOp(const sproto::RecordList<SprotoType::ItemDataOp>& ops) {
    auto& hook = Instance().itemOp;
    if (!hook) {
        if (ops && !ops->empty()) Engine::Log::Warn("no bag: {} item operations not applied", ops->size());
        return;
    }
    try {
        hook(ops);
    } catch (const std::exception& e) {
        // Standard exceptions end here, so the caller carries on; operations applied before the
        // throw are not undone here.
        Engine::Log::Error("the bag failed to apply item operations: {}", e.what());
    }
}

}  // namespace Norvane
