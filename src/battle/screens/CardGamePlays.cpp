/*
 * Gives the stage screens one place to read a mode's plays and to buy more. Of maps a mode to its
 * counters in the stored record and to its table rows, and both PlaysText and Buy start from that
 * result. Buy goes on in two later steps, first the player's answer in the box and then the
 * server's reply, so what those steps need is captured by value.
 */
#include "battle/screens/CardGamePlays.h"
#include "tables/ConstantRows.h"

#include "battle/data/CardGameProxy.h"
#include "battle/data/MissionType.h"
#include "core/services/ProxyManager.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/DreamEachData.h"
#include "protocol/SprotoType/GoldAndEXPEachData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"

#include <fmt/format.h>

namespace Norvane {

// On false, out is left untouched. A mode whose stage info is missing still returns true with both
// counters at 0, so PlaysText shows no plays left and Buy stops at its first check.
bool CardGamePlays::Of(int mode, Mode& out) {
    const CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
    if (!proxy) return false;
    switch (mode) {
        case static_cast<int>(MissionType::Cognize): {
            auto d = proxy->GetGoldStageInfo();
            // The row offset and the purchase kind are the same number, mode minus 1: Memory is
            // mode 3, so it takes base + 2 in both tables and kind 2.
            out = {d ? d->day_num() : 0, d ? d->day_buy_num() : 0, ConstantRows::kBattlePlaysBase + 1, ConstantRows::kBattlePlayPriceBase + 1, 1};
            return true;
        }
        case static_cast<int>(MissionType::Memory): {
            auto d = proxy->GetExpStageInfo();
            out = {d ? d->day_num() : 0, d ? d->day_buy_num() : 0, ConstantRows::kBattlePlaysBase + 2, ConstantRows::kBattlePlayPriceBase + 2, 2};
            return true;
        }
        case static_cast<int>(MissionType::Dreamland): {
            auto d = proxy->GetDreamlandStageInfo();
            out = {d ? d->day_num() : 0, d ? d->day_buy_num() : 0, ConstantRows::kBattlePlaysBase + 3, ConstantRows::kBattlePlayPriceBase + 3, 3};
            return true;
        }
        default: return false;
    }
}

std::string CardGamePlays::PlaysText(int mode) {
    Mode m;
    if (!Of(mode, m)) return {};
    return fmt::format("今日剩余次数：{}/{}", m.dayNum, ConstDataModel::Instance().GetIntById(m.limitConst));
}

void CardGamePlays::Buy(int mode, std::function<void()> continuation) {
    Mode m;
    if (!Of(mode, m)) return;
    // Checked before the box opens, so a player without purchases left is never asked to confirm a
    // price.
    if (m.dayBuyNum < 1) {
        MessageTips::Show(7614);
        return;
    }
    const int price = ConstDataModel::Instance().GetIntById(m.priceConst);
    const DocModel& docs = DocModel::Instance();
    const int kind = m.buyType;
    MessageBox::ShowWithCancel(docs.GetDocContentById(7612), docs.GetDocFormatById(7613, price, m.dayBuyNum), {}, {},
                               [price, kind, continuation = std::move(continuation)](MsgBoxBtnType button) {
                                   if (button != MsgBoxBtnType::OK) return;
                                   const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
                                   // The balance is read when the player answers, as it can change
                                   // while the box is open. At a price of 50, 50 diamonds go
                                   // through and 49 bring the toast.
                                   const int diamonds = player ? player->GetAccount(1) : 0;
                                   if (diamonds < price) {
                                       MessageTips::Show(324);
                                       return;
                                   }
                                   CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
                                   if (!proxy) return;
                                   proxy->RequestFullEnergy(kind, [continuation] {
                                       // Calling an empty std::function throws, so a caller may
                                       // pass none and simply get the purchase.
                                       if (continuation) continuation();
                                   });
                               },
                               true);
}

}  // namespace Norvane
