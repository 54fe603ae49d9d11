/*
 * Fills the program's registries with what the card battle needs: its data service, the view
 * types, the library's row component, the panels and two entries that other code reaches by type.
 * Installing sends no request and opens no panel itself; that happens later, when an entry runs.
 * The fetch entry goes through CardGameProxy and hands control back to its caller, while opening
 * the main panel is a separate entry.
 */
#include "battle/BattleFeature.h"

#include "battle/data/CardGameProxy.h"
#include "battle/screens/CardGameBattlePanel.h"
#include "battle/screens/CardGameCardInfoPanel.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/screens/CardGameEntrancePanel.h"
#include "battle/screens/CardGameHealingEntrancePanel.h"
#include "battle/screens/CardGameHealingSettlementPanel.h"
#include "battle/screens/CardGameHealingSpacePanel.h"
#include "battle/screens/CardGameLibraryPanel.h"
#include "battle/screens/CardGameMainPanel.h"
#include "battle/screens/CardGameMainPanelData.h"
#include "battle/screens/CardGameRewardPanel.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameCardItem.h"
#include "battle/views/CardGameCardNum.h"
#include "battle/views/CardGameChessBoard.h"
#include "battle/views/CardGameFightingCardItem.h"
#include "battle/views/CardGameLibraryCardItem.h"
#include "engine/ComponentTypes.h"
#include "chat/whisper/WhisperBubble.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/FetchCardGameInfo.h"
#include "ui/widgets/OpenCardGameMain.h"

#include <utility>

namespace Norvane {

void BattleFeature::Install() {
    // The same NAME is what the proxy's constructor passes to its base.
    ProxyManager::RegisterService<CardGameProxy>(CardGameProxy::NAME);
    // The views the card and board templates name.
    CardGameCard::RegisterType();
    CardGameCardNum::RegisterType();
    CardGameCardBoard::RegisterType();
    CardGameChessBoard::RegisterType();
    CardGameCardItem::RegisterType();
    CardGameFightingCardItem::RegisterType();
    // The rows the card battle's lists copy from their templates.
    if (!Engine::ComponentTypes::Has(CardGameLibraryCardItem::kTypeName))
        Engine::ComponentTypes::Add<CardGameLibraryCardItem>(CardGameLibraryCardItem::kTypeName);
    CommonTopBarInfo::RegisterType();
    WhisperBubble::RegisterType();  // the battle screen's speech bubbles
    NORVANE_LINK_PANEL(CardGameBattlePanel);
    NORVANE_LINK_PANEL(CardGameCombatSettlementPanel);
    NORVANE_LINK_PANEL(CardGameCardInfoPanel);
    NORVANE_LINK_PANEL(CardGameMainPanel);
    NORVANE_LINK_PANEL(CardGameEntrancePanel);
    NORVANE_LINK_PANEL(CardGameHealingEntrancePanel);
    NORVANE_LINK_PANEL(CardGameLibraryPanel);
    NORVANE_LINK_PANEL(CardGameRewardPanel);
    NORVANE_LINK_PANEL(CardGameHealingSpacePanel);
    NORVANE_LINK_PANEL(CardGameHealingSettlementPanel);
    // The feature's home opens only after the entry's fetch succeeded.
    Ports::ProvideEntry<OpenCardGameMain>("battle", [](const OpenCardGameMain&) {
        // Each opening gets a newly made data object, so nothing set during an earlier opening
        // carries over.
        UIMgr::OpenPanel<CardGameMainPanel>(UILevel::Level1, std::make_shared<CardGameMainPanelData>(), {}, {}, false,
                                            false);
    });
    // The entry fetches the whole state and goes on only after a successful reply.
    Ports::ProvideEntry<FetchCardGameInfo>("battle", [](const FetchCardGameInfo& a) {
        // Looked up on each run instead of being captured at install time, so the entry holds no
        // pointer that could outlast the service.
        CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
        // Without the service a.fetched is not called; the log line is the only sign.
        if (!proxy) {
            Engine::Log::Warn("BattleFeature: no card battle service");
            return;
        }
        // Copies just the callback, because a is a reference and the reply arrives after this
        // entry has returned. A failed reply never reaches this lambda.
        proxy->RequestGetCardGameInfo([fetched = a.fetched] {
            // The callback may be empty; the fetch has still renewed the proxy's state by then.
            if (fetched) fetched();
        });
    });
}

}  // namespace Norvane
