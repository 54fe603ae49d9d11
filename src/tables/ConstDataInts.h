#pragma once
// The constants table's answer to the core's integer constants (the port ConstantInts), which
// the program's wiring provides for the tables.
#include "core/boot/ConstantInts.h"
#include "tables/ConstDataModel.h"

namespace Norvane {

class ConstDataInts final : public ConstantInts {
public:
    std::optional<int> Int(int id) override {
        if (!ConstDataModel::Instance().GetConstDataById(id)) return std::nullopt;
        return ConstDataModel::Instance().GetIntById(id);
    }
};

}  // namespace Norvane
