#include "battle/BattleFeature.h"

#include "battle/data/CardGameProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "ui/widgets/FeatureEntry.h"

#include <utility>

namespace Norvane {

void BattleFeature::Install() {
    ProxyManager::RegisterService<CardGameProxy>(CardGameProxy::NAME);
    // The entry fetches the whole state and goes on only after a successful reply.
    FeatureEntry::services().requests["RequestGetCardGameInfo"] = [](const EntryArgs&, FeatureEntry::Done done) {
        CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
        if (!proxy) {
            Engine::Log::Warn("BattleFeature: no card battle service");
            return;
        }
        proxy->RequestGetCardGameInfo([done = std::move(done)] {
            if (done) done(EntryArgs{});
        });
    };
}

}  // namespace Norvane
