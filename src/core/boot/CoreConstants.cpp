#include "core/boot/CoreConstants.h"

#include "core/util/Singleton.h"
#include "engine/Log.h"

namespace Norvane {
namespace {

class ConstantSource : public Singleton<ConstantSource> {
    NORVANE_SINGLETON(ConstantSource);

public:
    CoreConstants::IntSource source;

private:
    ConstantSource() = default;
};

}  // namespace

void CoreConstants::SetIntSource(IntSource source) { ConstantSource::Instance().source = std::move(source); }

bool CoreConstants::HasIntSource() { return static_cast<bool>(ConstantSource::Instance().source); }

int CoreConstants::GetInt(int id, int fallback) {
    const IntSource& source = ConstantSource::Instance().source;
    if (!source) return fallback;
    try {
        if (std::optional<int> value = source(id)) return *value;
    } catch (const std::exception& e) {
        Engine::Log::Error("CoreConstants: reading constant {} failed: {}", id, e.what());
    }
    return fallback;
}

}  // namespace Norvane
