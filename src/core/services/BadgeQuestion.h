#pragma once
// One badge question of a service's badge answer, read from the red-point system's context (the
// screen's UIPanel::redPointData): the row's id and what the context holds, if it is one of the
// kinds the services read — a MainRedPointData, a character id (boxed int or 64-bit int) or a
// list of ids (the detective chapters). Any other context leaves all three empty.
#include "core/services/MainRedPointData.h"

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

namespace Norvane {

struct BadgeQuestion {
    int id = 0;
    std::optional<MainRedPointData> context;  // the screen's badge context
    std::optional<int> chr;                   // a boxed character id
    std::optional<std::vector<int>> ids;      // a boxed list of ids

    static BadgeQuestion Of(int id, const std::any& data) {
        BadgeQuestion q;
        q.id = id;
        if (const auto* c = std::any_cast<MainRedPointData>(&data)) q.context = *c;
        if (const auto* i = std::any_cast<int>(&data)) q.chr = *i;
        if (const auto* l = std::any_cast<std::int64_t>(&data)) q.chr = static_cast<int>(*l);
        if (const auto* v = std::any_cast<std::vector<int>>(&data)) q.ids = *v;
        return q;
    }
};

}  // namespace Norvane
