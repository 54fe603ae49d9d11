#include "core/util/IEnumerableExtension.h"

namespace Norvane {

int IEnumerableExtension::GetRandomWithPower(const std::vector<int>& powers) {
    int64_t total = 0;
    for (int w : powers) total += w > 0 ? w : 0;
    const int64_t r = total > 0 ? RandomHelper::DrawBelow(total) : 0;
    int64_t before = 0;
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const int64_t w = powers[i] > 0 ? powers[i] : 0;
        if (before <= r && r < before + w) return static_cast<int>(i);
        before += w;
    }
    Engine::Log::Error("权值范围计算错误！");
    return -1;
}

}  // namespace Norvane
