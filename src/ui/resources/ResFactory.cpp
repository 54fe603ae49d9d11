#include "ui/resources/ResFactory.h"

#include "engine/Log.h"
#include "ui/resources/InternalRes.h"

namespace Norvane {

ResPtr ResFactory::Create(const std::string& name) {
    if (name.compare(0, InternalRes::kPrefix.size(), InternalRes::kPrefix) == 0)
        return Create(ResType::Internal, name);
    // Bundles and downloaded images are not configured in this client: nothing else resolves.
    Engine::Log::Error("Failed to Create Res. Not Find AssetData:{0}", name);
    return nullptr;
}

ResPtr ResFactory::Create(ResType type, const std::string& name) {
    switch (type) {
        case ResType::Internal:
            return InternalRes::Allocate(name);
        default:
            Engine::Log::Error("Invalid assetType :{0}", static_cast<int>(type));
            return nullptr;
    }
}

}  // namespace Norvane
