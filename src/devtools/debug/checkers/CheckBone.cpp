/*
 * Flattens both hierarchies into lists and pairs them by index, so one extra bone shifts every
 * later pair; an unset root gives an empty list and leaves nothing to compare.
 */
#include "devtools/debug/checkers/CheckBone.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace Norvane {
namespace {

std::vector<Engine::Transform*> ActiveBelow(Engine::Transform* root) {
    if (!root) return {};
    return root->gameObject()->GetComponentsInChildren<Engine::Transform>(false);
}

}  // namespace

void CheckBone::Start1() {
    const std::vector<Engine::Transform*> hips1 = ActiveBelow(BoneRootA.Get());
    const std::vector<Engine::Transform*> hips2 = ActiveBelow(BoneRootB.Get());
    if (hips1.size() != hips2.size()) Engine::Log::Info("hips1.Length != hips2.Length");
    // A length difference does not end the check: with 3 and 4 transforms, indices 0 to 2 are
    // still compared.
    const std::size_t n = std::min(hips1.size(), hips2.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& a = hips1[i]->gameObject()->name();
        const std::string& b = hips2[i]->gameObject()->name();
        if (a != b) {
            Engine::Log::Info("hips1[i].name != hips2[i].name {0} != {1}", a, b);
            return;
        }
    }
}

}  // namespace Norvane
