/*
 * Turns a jump id into one action: InitUI looks up the row, Jump switches on its section, and a
 * coroutine then closes the panel. Other features' screens are mostly reached through Ports, so
 * this code knows their entry structs and not their panels. Sections tied to an event go through
 * OpenIfEvent, which decides between the screen and the row's toast. The classic draw takes two
 * steps: the jump sends a request, and the reply opens the screen without needing the panel.
 */
#include "navigation/CommonJumpPanel.h"

#include "engine/platform/ExternalBrowser.h"
#include "navigation/GardenEntry.h"
#include "mainscreen/EventRecords.h"
#include "mainscreen/OpenFirstTopUp.h"
#include "navigation/StoreGoods.h"
#include "navigation/OpenClassicDraw.h"
#include "navigation/OpenDeepDivingChapters.h"
#include "navigation/OpenFund.h"
#include "navigation/OpenInvitationCodes.h"
#include "navigation/OpenRecharge.h"
#include "ui/widgets/OpenSpringFestival.h"
#include "ui/widgets/OpenStore.h"
#include "navigation/StoreShown.h"
#include "navigation/OpenTempleFair.h"
#include "navigation/OpenTotalTopUp.h"
#include "navigation/SkipModel.h"
#include "net/NetSender.h"
#include "player/ArticleFacts.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PGetLotteryCount.h"
#include "protocol/SprotoType/ShopData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ConstDataModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UGUIHelper.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(CommonJumpPanel)

namespace {

// The classic draw from a successful draw-count reply, at the pool.
void OpenDrawOnReply(const RecordPtr& reply, int pool) {
    // A null reply and one of another type both cast to null, so they are dropped like a reply
    // with a non-zero result.
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetLotteryCount::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    Ports::Call(OpenClassicDraw{rsp->times_data(), pool});
}

// A list that is not set counts as empty and null entries are skipped, so the caller can pass the
// shop's lists without checking them.
bool HasGoods(const sproto::RecordList<SprotoType::GoodsData>& list, int id) {
    if (!list) return false;
    for (const auto& goods : *list)
        if (goods && goods->id() == id) return true;
    return false;
}

}  // namespace

void CommonJumpPanel::Open(int jumpId, UILevel level) {
    auto data = std::make_shared<CommonJumpPanelData>();
    data->id = jumpId;
    UIMgr::OpenPanel<CommonJumpPanel>(level, data);
}

void CommonJumpPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CommonJumpPanelData>(data);
    // data_ is set before Jump runs and stays null for an id without a row, which users of data()
    // and OnReceivedLotteryCount have to allow for.
    data_ = SkipModel::Instance().GetSkipById(mData->id);
    if (data_) Jump(*data_);
    else ShowLog(fmt::format("no jump {}", mData->id));
    // Started on both branches, since a panel without a row would otherwise stay open.
    StartCoroutine(DelayClose());
}

Engine::Routine CommonJumpPanel::DelayClose() {
    co_await Engine::WaitSeconds(CloseDelay);
    CloseSelf();
}

void CommonJumpPanel::Jump(const Skip& row) {
    const int target = row.targetID;
    switch (row.targetSection) {
        case StoreGoods: JumpToStore(row); break;
        case StoryCard: JumpToStoryCard(row); break;
        case Recharge: Ports::Call(OpenRecharge{target}); break;
        case CardLottery: UGUIHelper::HandleEnterLottery(); break;
        case Garden: GardenEntry::Enter(-1); break;
        case FirstRecharge:
            OpenIfEvent(row, FirstRechargeEvent, false, [] { Ports::Call(OpenFirstTopUp{{}, UILevel::Level1}); });
            break;
        case Fund: OpenIfEvent(row, FundEvent, false, [target] { Ports::Call(OpenFund{target}); }); break;
        case TextToast: MessageTips::Show(target); break;
        case InvitationCodes:
            OpenIfEvent(row, InvitationEvent, true, [] { Ports::Call(OpenInvitationCodes{}); });
            break;
        case TempleFair: OpenIfEvent(row, TempleEvent, true, [] { Ports::Call(OpenTempleFair{}); }); break;
        case DocToast: MessageTips::Show(row.docId); break;
        case SpringFestival: OpenIfEvent(row, SpringEvent, true, [] { Ports::Call(OpenSpringFestival{}); }); break;
        case TotalTopUp: OpenIfEvent(row, TotalTopUpEvent, true, [] { Ports::Call(OpenTotalTopUp{}); }); break;
        case ClassicDraw: RequestLotteryCount(target); break;
        case WebAddress:
            if (const ConstData* constant = ConstDataModel::Instance().GetConstDataById(target))
                Engine::ExternalBrowser::Open(constant->valueString);
            break;
        // A section outside the enum, such as 15, does nothing here and the panel still closes.
        default: break;
    }
}

void CommonJumpPanel::JumpToStore(const Skip& row) {
    auto* store = Ports::Get<Norvane::StoreGoods>();
    if (!store) {
        ShowLog(fmt::format("no store for goods {}", row.targetID));
        return;
    }
    // An unset shop ends the check before a list is read and leads to the toast. The lists are
    // tried left to right until one matches: goods 501 found only in dust fail four checks and
    // pass the fifth.
    const auto shop = store->ShopData();
    const int id = row.targetID;
    const bool found = shop && (HasGoods(shop->recommend(), id) || HasGoods(shop->fashion(), id) ||
                                HasGoods(shop->catshop(), id) || HasGoods(shop->random(), id) ||
                                HasGoods(shop->dust(), id));
    if (!found) {
        MessageTips::Show(row.docId);
        return;
    }
    // Without a StoreShown port the store counts as closed, so the code falls through to
    // OpenStore. An open store is moved and not reopened, even when JumpTo refuses the goods.
    if (auto* shown = Ports::Get<StoreShown>(); shown && shown->IsOpen()) {
        if (!store->JumpTo(id)) ShowLog(fmt::format("the open store cannot jump to goods {}", id));
        return;
    }
    Ports::Call(OpenStore{id, -1});
}

void CommonJumpPanel::JumpToStoryCard(const Skip& row) {
    const int id = row.targetID;
    auto* articles = Ports::Get<ArticleFacts>();
    // A missing ArticleFacts port is treated like a card the player lacks: both show the fixed
    // locked text, not the row's docId.
    if (!articles || !articles->RecordOf(id)) {
        MessageTips::Show(ArticleLockedText);
        return;
    }
    // The page selects the card once it is shown; a card without a row opens the page bare.
    OpenDeepDivingChapters open;
    if (const ArticleAttr* card = ArticleAttrModel::Instance().GetArticleAttrById(id)) {
        open.chrId = card->chr;
        open.type = card->type;
        open.jumpId = id;
    }
    Ports::Call(open);
}

void CommonJumpPanel::OpenIfEvent(const Skip& row, int eventId, bool exactlyOne, const std::function<void()>& open) {
    // With exactlyOne a state of 2 toasts, and without it 2 opens the screen; 0 and negative
    // states toast in both modes.
    const int state = EventRecords::StateOf(eventId);
    if (exactlyOne ? state != 1 : state <= 0) {
        MessageTips::Show(row.docId);
        return;
    }
    open();
}

// Takes the pool from the panel's own row, unlike the callback in RequestLotteryCount, which
// carries its pool.
void CommonJumpPanel::OnReceivedLotteryCount(const RecordPtr& reply) { OpenDrawOnReply(reply, data_ ? data_->targetID : -1); }

void CommonJumpPanel::RequestLotteryCount(int pool) {
    // The hub closes a second after the jump; the reply holds only the pool.
    NetSender::Send<Protocol::PGetLotteryCount>(std::make_shared<SprotoType::PGetLotteryCount::request>(),
                                                [pool](const RecordPtr& reply) { OpenDrawOnReply(reply, pool); });
}

}  // namespace Norvane
