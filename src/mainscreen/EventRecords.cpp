/*
 * Looks records up through the port; StateOf builds on Held, so a missing provider and a missing
 * record both give -1.
 */
#include "mainscreen/EventRecords.h"

#include "protocol/SprotoType/ActivityData.h"

namespace Norvane {

std::shared_ptr<const SprotoType::ActivityData> EventRecords::Held(int id) {
    auto* events = Ports::Get<EventRecords>();
    return events ? events->Record(id) : nullptr;
}

int EventRecords::StateOf(int id) {
    const auto record = Held(id);
    return record ? record->state() : -1;
}

}  // namespace Norvane
