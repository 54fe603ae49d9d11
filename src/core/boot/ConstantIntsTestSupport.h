#pragma once
// Tests: the constants table's answers as a function (nothing for an id it does not hold).
#include "core/boot/ConstantInts.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Norvane {

inline void StandConstantInts(std::function<std::optional<int>(int id)> rows) {
    struct Stand final : ConstantInts {
        std::function<std::optional<int>(int)> rows;
        std::optional<int> Int(int id) override { return rows ? rows(id) : std::nullopt; }
    };
    auto stand = std::make_shared<Stand>();
    stand->rows = std::move(rows);
    Ports::Stand<ConstantInts>(stand);
}

}  // namespace Norvane
