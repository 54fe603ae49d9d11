#pragma once
// One pending music change of the reader: from block view blockIdx (0-based) on, music bgmId
// (empty: silence).
#include <string>

namespace Norvane {

struct DreamArticleBGMInfo {
    int blockIdx = 0;
    std::string bgmId;
};

}  // namespace Norvane
