#pragma once
// Tests' stand-in for the held event records: answers from the test's values.
//
//   auto events = EventRecordsStand::Put();
//   events->record = [](int id) { return id == 4001 ? record : nullptr; };
#include "mainscreen/EventRecords.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvane {

struct EventRecordsStand final : EventRecords {
    std::vector<int> active;
    std::function<std::shared_ptr<const SprotoType::ActivityData>(int id)> record;
    std::shared_ptr<SprotoType::SignInCatData> signIn;

    std::vector<int> ActiveIds() override { return active; }
    std::shared_ptr<const SprotoType::ActivityData> Record(int id) override { return record ? record(id) : nullptr; }
    std::shared_ptr<SprotoType::SignInCatData> SignInCat() override { return signIn; }

    // Puts a new stand-in in place of whatever provides the records.
    static std::shared_ptr<EventRecordsStand> Put() {
        auto stand = std::make_shared<EventRecordsStand>();
        Ports::Stand<EventRecords>(stand);
        return stand;
    }
};

}  // namespace Norvane
