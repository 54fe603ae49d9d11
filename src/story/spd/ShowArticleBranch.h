#pragma once
// The open article reader goes on with the branch an article dialogue's ending chose (nothing when
// no reader is open). Provided by the articles feature.
#include "core/ports/Ports.h"

namespace Norvane {

struct ShowArticleBranch {
    static constexpr PortInfo port{"ShowArticleBranch", "articles", PortNeed::Required, {}};
    int index = 0;  // the ending's branch index
};

}  // namespace Norvane
