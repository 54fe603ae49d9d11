/*
 * Runs the draw screen around one piece of state, curLotteryid, the pool on show. InitUI finds the
 * widgets and chooses the first pool; the tabs and the pushed counters go through SelectById to
 * SelectPool, which rewrites the labels and stores the id. Draw sends that id with the number of
 * draws, and OnReceivedLottery hands the reply to the result panel together with the article
 * record taken before the request. Player updates touch only the dust number.
 */
#include "cards/draw/DrawCardPanel.h"

#include "ui/widgets/OpenStore.h"

#include "cards/draw/DrawCardPublicPanel.h"
#include "cards/draw/LotteryInfoModel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/followups/DrawCardResultPanelData.h"
#include "items/store/ItemProxy.h"
#include "net/NetSender.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/PLottery.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"
#include "cards/draw/DrawCardResultPanel.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace Norvane {

NORVANE_REGISTER_PANEL(DrawCardPanel)

void DrawCardPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Reads the text strictly: it must match the format and nothing but white space may follow, so
// "2030-01-01 10:00:00 x" gives none.
std::optional<std::int64_t> DrawCardPanel::ParseLocalTime(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    // Tested before the white space is skipped, because reading on from a stream already at its
    // end can set the fail bit for a text that parsed well.
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    if (!in.eof()) return std::nullopt;
    // A negative value lets mktime work out whether daylight saving time applies on that date; the
    // 0 left by tm{} would claim that it does not.
    tm.tm_isdst = -1;
    const std::time_t at = std::mktime(&tm);
    // mktime reports failure as -1, so the one second before 1970 reads as none as well.
    if (at == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(at);
}

// None means only that the time does not read; a pool past its end still gives a timer, with
// `open` false. InitUI relies on the difference to decide whether to log.
std::optional<DrawCardPanel::PoolTimer> DrawCardPanel::PoolTime(const std::string& endTime, std::int64_t now) {
    const std::optional<std::int64_t> end = ParseLocalTime(endTime);
    if (!end) return std::nullopt;
    const std::int64_t left = *end - now;
    PoolTimer timer;
    // The closing second itself still counts as open: 0 left is open, -1 is closed.
    timer.open = left >= 0;
    const DocModel& docs = DocModel::Instance();
    // Below one day the text gets hours and minutes, rounded down: 7,290 s left gives 2 and 1, and
    // 86,399 s gives 23 and 59. A time already past is shown as 0 and 0 instead of negative
    // numbers.
    if (left < 86400) {
        const std::int64_t shown = left > 0 ? left : 0;
        timer.text = docs.GetDocFormatById(kHoursLeftDoc, static_cast<int>(shown / 3600), static_cast<int>(shown / 60 % 60));
    } else {
        // Whole days, rounded down: exactly 86,400 s gives 1, and so does 172,799 s.
        timer.text = docs.GetDocFormatById(kDaysLeftDoc, static_cast<int>(left / 86400));
    }
    return timer;
}

// The widgets are looked up first because SelectById, called at the end, writes to them.
void DrawCardPanel::InitUI(const UIDataPtr& data) {
    mData = std::dynamic_pointer_cast<DrawCardPanelData>(data);
    // Without data of the right type the panel runs on the defaults: no counters and jumpId -1,
    // which asks for no pool.
    if (!mData) mData = std::make_shared<DrawCardPanelData>();
    using PP = PanelParts;
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::ResBack, [this] { OnbackClick(); }), transform());
    diamond = PP::Get<Engine::Image>(this, "diamond");
    fund = PP::Get<Engine::Image>(this, "fund");
    special = PP::Get<Engine::Image>(this, "special");
    diamond_icon = PP::Get<Engine::Button>(this, "diamond/diamond_icon");
    fund_icon = PP::Get<Engine::Button>(this, "fund/fund_icon");
    special_icon = PP::Get<Engine::Button>(this, "special/special_icon");
    special_timer = PP::Get<Engine::Text>(this, "special_timer");
    tips = PP::Get<Engine::Text>(this, "tips");
    tips_label = PP::Get<Engine::Button>(this, "tips_label");
    flour_num = PP::Get<Engine::Text>(this, "flour_num");
    flour_button = PP::Get<Engine::Button>(this, "flour_button");
    last_time_one = PP::Get<Engine::Text>(this, "once/last_time_one");
    once_cost = PP::Get<Engine::Text>(this, "once/once_cost");
    once_cost_icon = PP::Get<Engine::Image>(this, "once/once_cost_icon");
    once_label = PP::Get<Engine::Text>(this, "once/once_label");
    once_tip = PP::Get<Engine::Text>(this, "once/once_tip");
    draw_once = PP::Get<Engine::Button>(this, "once/draw_once");
    last_time_ten = PP::Get<Engine::Text>(this, "ten/last_time_ten");
    ten_cost = PP::Get<Engine::Text>(this, "ten/ten_cost");
    ten_cost_icon = PP::Get<Engine::Image>(this, "ten/ten_cost_icon");
    ten_label = PP::Get<Engine::Text>(this, "ten/ten_label");
    ten_tip = PP::Get<Engine::Text>(this, "ten/ten_tip");
    draw_ten = PP::Get<Engine::Button>(this, "ten/draw_ten");
    const LotteryInfoModel& pools = LotteryInfoModel::Instance();
    // The click handler keeps only the id, by value, and SelectById looks the row up again at each
    // click.
    auto bindTab = [this, &pools](Engine::Button* tab, int id) {
        UIInput::AddOnClickEvent(tab, this, [this, id] { SelectById(id); });
        (void)pools;
    };
    bindTab(diamond_icon, 1);
    bindTab(fund_icon, 2);
    bindTab(special_icon, 3);
    const LotteryInfo* third = pools.GetLotteryInfoById(3);
    const std::optional<PoolTimer> timer =
        third ? PoolTime(third->endTime, static_cast<std::int64_t>(std::time(nullptr))) : std::nullopt;
    if (timer) PP::SetText(special_timer, timer->text);
    // Pool 3 is the first choice while it is open. If it is closed, unreadable or not in the
    // table, pool 1 is shown and the third tab hidden; only the unreadable time is logged.
    if (timer && timer->open) {
        SelectById(3);
    } else {
        if (third && !timer) ShowLog("pool 3's closing time does not read: " + third->endTime);
        SelectById(1);
        PP::SetShown(special, false);
    }
    // Comes last so that a requested pool replaces the default chosen above; other ids, such as
    // the default -1, leave it alone.
    if (mData->jumpId == 1 || mData->jumpId == 2 || mData->jumpId == 3) SelectById(mData->jumpId);
}

void DrawCardPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(draw_once, this, [this] { Ondraw_onceClick(); });
    UIInput::AddOnClickEvent(draw_ten, this, [this] { Ondraw_tenClick(); });
    UIInput::AddOnClickEvent(tips_label, this, [this] { Ontips_labelClick(); });
    UIInput::AddOnClickEvent(flour_button, this, [this] { Onflour_buttonClick(); });
    subscriptions_.Listen<&DrawCardPanel::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
    subscriptions_.Listen<&DrawCardPanel::OnDrawCardDataUpdate>(GameSystemEvents::OnDrawCardDataUpdate, this);
}

void DrawCardPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshPlayerInfo();
}

// Drops each widget pointer that InitUI set. The chains are grouped by type, since a chained
// assignment needs one pointer type throughout.
void DrawCardPanel::ClearUIComponents() {
    diamond = fund = special = nullptr;
    diamond_icon = fund_icon = special_icon = tips_label = flour_button = draw_once = draw_ten = nullptr;
    special_timer = tips = flour_num = last_time_one = once_cost = once_label = once_tip = nullptr;
    last_time_ten = ten_cost = ten_label = ten_tip = nullptr;
    once_cost_icon = ten_cost_icon = nullptr;
}

// An id without a table row is logged and changes nothing, so the pool on show and curLotteryid
// stay as they were.
void DrawCardPanel::SelectById(int id) {
    if (const LotteryInfo* info = LotteryInfoModel::Instance().GetLotteryInfoById(id)) SelectPool(*info);
    else ShowLog("no pool " + std::to_string(id));
}

// Switches off all three tab images before one is switched on, so at most one is marked whichever
// pool was shown before.
void DrawCardPanel::SelectPool(const LotteryInfo& info) {
    using PP = PanelParts;
    for (Engine::Image* tab : {diamond, fund, special})
        if (tab) tab->SetEnabled(false);
    const DocModel& docs = DocModel::Instance();
    if (mData && mData->lotteryTimesDatas)
        for (const auto& counters : *mData->lotteryTimesDatas) {
            // The list holds counters of several pools; only a record whose type equals this
            // pool's id is written to the labels.
            if (!counters || counters->lottery_type() != info.id) continue;
            PP::SetShown(special_timer, info.id == 3);
            PP::SetText(tips, docs.GetDocFormatById(kGuaranteeDoc, counters->guarantee_cd()));
            const std::string today = docs.GetDocContentById(kTodayLeftDoc);
            PP::SetText(last_time_one, today + " " + std::to_string(counters->single_times()));
            PP::SetText(last_time_ten, today + " " + std::to_string(counters->ten_times()));
        }
    Engine::Image* tab = info.id == 1 ? diamond : info.id == 2 ? fund : info.id == 3 ? special : nullptr;
    if (tab) tab->SetEnabled(true);
    PP::SetText(once_cost, std::to_string(info.singleCost));
    PP::SetText(ten_cost, std::to_string(info.tenCost));
    auto icon = iconMap.find(info.moneyType);
    const std::string sprite = icon != iconMap.end() ? icon->second : std::string();
    PP::SetAtlasSprite(once_cost_icon, sprite);
    PP::SetAtlasSprite(ten_cost_icon, sprite);
    PP::SetText(once_label, info.descSingle);
    PP::SetText(ten_label, info.descTen);
    PP::SetText(once_tip, info.descGain);
    PP::SetText(ten_tip, info.descGain);
    // From here on a draw, the rates panel and a refresh after a push use this pool.
    curLotteryid = info.id;
}

void DrawCardPanel::RecordArticleDatas() {
    auto* items = ProxyManager::GetProxy<ItemProxy>();
    // Without the proxy the record is emptied, so an earlier draw's record is not passed on.
    record = items ? items->RecordArticleDatas() : std::vector<int>{};
}

// The record is taken before the request goes out, so it holds the state before this draw's reply.
void DrawCardPanel::Draw(int times) {
    RecordArticleDatas();
    auto req = std::make_shared<SprotoType::PLottery::request>();
    req->set_lottery_type(curLotteryid);
    req->set_times(times);
    // The reply comes later, when the panel may be gone; the handler therefore holds a Ref and
    // tests it instead of capturing `this`.
    Engine::Ref<DrawCardPanel> self = this;
    NetSender::Send<Protocol::PLottery>(req, [self](const RecordPtr& reply) {
        if (self) self->OnReceivedLottery(reply);
    });
}

void DrawCardPanel::OnReceivedLottery(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PLottery::response>(reply);
    // A reply of another type, a result other than 0, or a missing or empty item list opens
    // nothing and leaves the panel as it is.
    if (!rsp || rsp->result() != 0 || !rsp->data() || rsp->data()->empty()) return;
    auto open = std::make_shared<DrawCardResultPanelData>();
    open->items = rsp->data();
    open->must = rsp->reward();
    open->decompose = rsp->decompose_list();
    open->record = record;
    open->WhereFrom = OpenResultWhere::Lottery;
    UIMgr::OpenPanel<DrawCardResultPanel>(UILevel::Level2, open, {}, {}, true);
}

void DrawCardPanel::Ontips_labelClick() {
    auto open = std::make_shared<DrawCardPublicPanelData>();
    open->type = curLotteryid;
    UIMgr::OpenPanel<DrawCardPublicPanel>(UILevel::Level2, open, {}, {}, true);
}

void DrawCardPanel::Onflour_buttonClick() {
    Ports::Call(OpenStore{-1, 2});  // the store on its tab 2
}

void DrawCardPanel::OnbackClick() { CloseSelf(true); }

void DrawCardPanel::OnPlayerDataUpdate(int, const EventArgs&) { RefreshPlayerInfo(); }

void DrawCardPanel::RefreshPlayerInfo() {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Shows 0 when the proxy or its player info is not there.
    PanelParts::SetText(flour_num, std::to_string(player && player->playerInfo ? player->playerInfo->dust() : 0));
}

// Merges pushed counters into the stored list by pool, then draws the current pool again. A pushed
// pool without a stored entry is not added, and stored pools missing from the push keep their
// values.
void DrawCardPanel::OnDrawCardDataUpdate(int, const EventArgs& args) {
    sproto::RecordList<SprotoType::LotteryTimesData> pushed;
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so such an
        // event only causes the redraw.
        if (auto* list = std::any_cast<sproto::RecordList<SprotoType::LotteryTimesData>>(&args[0])) pushed = *list;
    }
    if (pushed && mData && mData->lotteryTimesDatas)
        for (const auto& counters : *pushed) {
            if (!counters) continue;
            for (auto& stored : *mData->lotteryTimesDatas)
                if (stored && stored->lottery_type() == counters->lottery_type()) {
                    // Replaces the stored entry in place and stops at the first match, so each
                    // pushed record updates at most one entry.
                    stored = counters;
                    break;
                }
        }
    SelectById(curLotteryid);
}

}  // namespace Norvane
