#include "battle/BattleFeature.h"

#include "battle/data/CardGameProxy.h"
#include "battle/screens/CardGameBattlePanel.h"
#include "battle/screens/CardGameCardInfoPanel.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameCardItem.h"
#include "battle/views/CardGameCardNum.h"
#include "battle/views/CardGameChessBoard.h"
#include "battle/views/CardGameFightingCardItem.h"
#include "chat/whisper/WhisperBubble.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/FeatureEntry.h"

#include <utility>

namespace Norvane {

void BattleFeature::Install() {
    ProxyManager::RegisterService<CardGameProxy>(CardGameProxy::NAME);
    // The views the card and board templates name.
    CardGameCard::RegisterType();
    CardGameCardNum::RegisterType();
    CardGameCardBoard::RegisterType();
    CardGameChessBoard::RegisterType();
    CardGameCardItem::RegisterType();
    CardGameFightingCardItem::RegisterType();
    CommonTopBarInfo::RegisterType();
    WhisperBubble::RegisterType();  // the battle screen's speech bubbles
    NORVANE_LINK_PANEL(CardGameBattlePanel);
    NORVANE_LINK_PANEL(CardGameCombatSettlementPanel);
    NORVANE_LINK_PANEL(CardGameCardInfoPanel);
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
