/*
 * Picks a resource class by the prefix of the name and takes an object from that class's pool. The
 * overload by name finds the type and hands the whole name on, prefix included, because the
 * resource strips it itself; loading is left to the caller.
 */
#include "ui/resources/ResFactory.h"

#include "engine/Log.h"
#include "ui/resources/InternalRes.h"
#include "ui/resources/LocalImageRes.h"
#include "ui/resources/NetImageRes.h"

namespace Norvane {

ResPtr ResFactory::Create(const std::string& name) {
    // Case matters and the prefix must be complete: "Resources/A" matches, "resources/A" and "Res"
    // do not.
    auto starts = [&name](std::string_view prefix) { return name.compare(0, prefix.size(), prefix) == 0; };
    if (starts(InternalRes::kPrefix)) return Create(ResType::Internal, name);
    if (starts(NetImageRes::kPrefix)) return Create(ResType::NetImageRes, name);
    if (starts(LocalImageRes::kPrefix)) return Create(ResType::LocalImageRes, name);
    // Bundles are not configured in this client: nothing else resolves.
    Engine::Log::Error("Failed to Create Res. Not Find AssetData:{0}", name);
    // Callers must expect null here; ResLoader::Add2Load then adds nothing.
    return nullptr;
}

ResPtr ResFactory::Create(ResType type, const std::string& name) {
    switch (type) {
        case ResType::Internal:
            return InternalRes::Allocate(name);
        case ResType::NetImageRes:
            return NetImageRes::Allocate(name);
        case ResType::LocalImageRes:
            return LocalImageRes::Allocate(name);
        default:
            Engine::Log::Error("Invalid assetType :{0}", static_cast<int>(type));
            return nullptr;
    }
}

}  // namespace Norvane
