#pragma once
// What a screen tells the red-point system about itself (UIPanel::redPointData), handed on to every
// condition of its badge rows: a main-screen context, a character id or a list of ids (the
// detective chapters). A default one says nothing; each service reads the kind it knows.
#include "core/services/MainRedPointData.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Norvane {

struct BadgeContext {
    std::optional<MainRedPointData> context;  // the screen's badge context
    std::optional<int> chr;                   // a character id
    std::optional<std::vector<int>> ids;      // a list of ids

    BadgeContext() = default;
    BadgeContext(const MainRedPointData& c) : context(c) {}                     // NOLINT(implicit)
    BadgeContext(int c) : chr(c) {}                                             // NOLINT(implicit)
    BadgeContext(std::int64_t c) : chr(static_cast<int>(c)) {}                  // NOLINT(implicit)
    BadgeContext(std::vector<int> list) : ids(std::move(list)) {}               // NOLINT(implicit)

    bool Empty() const { return !context && !chr && !ids; }
    // The character the context names: the main screen's shown one, else a plain id; 0 for neither.
    int MainCharacter() const { return context ? context->mainChrId : chr.value_or(0); }
};

}  // namespace Norvane
