#pragma once
// One badge question to a service (Proxy::GetRedPoint): the row's id and the screen's context.
#include "core/services/BadgeContext.h"

#include <utility>

namespace Norvane {

struct BadgeQuestion : BadgeContext {
    int id = 0;

    BadgeQuestion(int rowId, BadgeContext in = {}) : BadgeContext(std::move(in)), id(rowId) {}  // NOLINT(implicit)
};

}  // namespace Norvane
