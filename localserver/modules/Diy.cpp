// The local server's side of the DIY donut house: the shop record (tips left, the offered
// orders, the dialogues to play), the start of an order (its state becomes 1 and is pushed; the
// opening dialogue is not handed out again), the
// tip (one fewer tip left, the order's tip marked as opened, pushed), and the finish, which pays
// the rewards of the score, drops the order from the list and pushes the list with the ending
// dialogue set.
//
// Data: Diy/diy.json (the DIYData record at the start), Diy/game.json ({"endingSP": id,
// "rewards": [{"score": 0..3, "items": [ItemData, ...]}, ...]}).
//
// The rules are named in DiyRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/DiyRules.h"

#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DIYActivityData.h"
#include "protocol/SprotoType/PUpdateDIYData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Norvane::DiyRules {
namespace {

using namespace SprotoType;

bool ReadGame(const std::string& text, DiyState& out, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    out.endingSP = doc.value("endingSP", -1);
    for (const auto& entry : doc.value("rewards", nlohmann::json::array())) {
        if (!entry.is_object() || !entry.contains("score") || !entry["score"].is_number_integer()) {
            why = "a reward without an integer score";
            return false;
        }
        ItemList items;
        if (!ReadItemList(entry.value("items", nlohmann::json::array()), items, why)) return false;
        out.rewards[entry["score"].get<int>()] = std::move(items);
    }
    return true;
}

std::shared_ptr<DIYActivityData> OrderOf(const DiyState& diy, int quest) {
    if (!diy.data || !diy.data->activity_data()) return nullptr;
    for (const auto& o : *diy.data->activity_data())
        if (o && o->donut_quest_id() == quest) return o;
    return nullptr;
}

sproto::RecordList<DIYActivityData> CopyOrders(const DiyState& diy) {
    auto list = std::make_shared<std::vector<std::shared_ptr<DIYActivityData>>>();
    if (diy.data && diy.data->activity_data())
        for (const auto& o : *diy.data->activity_data())
            if (o) list->push_back(std::make_shared<DIYActivityData>(*o));
    return list;
}

void PushOrders(LocalServerCall& call, const DiyState& diy) {
    auto pushed = std::make_shared<DIYData>();
    pushed->set_activity_data(CopyOrders(diy));
    PUpdateDIYData::request push;
    push.set_data(pushed);
    call.Push<PUpdateDIYData>(push);
}

}  // namespace

PGetDIYData::response GetShop(const PGetDIYData::request&, LocalServerCall& call) {
    auto& diy = call.state().Get<DiyState>();
    PGetDIYData::response rsp;
    rsp.set_result(0);
    auto copy = std::make_shared<DIYData>(*diy.data);
    copy->set_activity_data(CopyOrders(diy));
    rsp.set_data(copy);
    return rsp;
}

PDIYStartClick::response StartOrder(const PDIYStartClick::request& req, LocalServerCall& call) {
    auto& diy = call.state().Get<DiyState>();
    PDIYStartClick::response rsp;
    const auto order = OrderOf(diy, req.id());
    if (!order) {
        call.Fail(kNoSuchOrder, "订单不存在");
        return rsp;
    }
    if (order->state() != 0) {
        call.Fail(kNotWaiting, "订单已开始");
        return rsp;
    }
    order->set_state(1);
    // The opening dialogue belongs to the first visit: once an order is started it is over.
    diy.data->set_firstSP(-1);
    PushOrders(call, diy);
    rsp.set_result(0);
    return rsp;
}

PDIYCheckPrompt::response OpenTip(const PDIYCheckPrompt::request& req, LocalServerCall& call) {
    auto& diy = call.state().Get<DiyState>();
    PDIYCheckPrompt::response rsp;
    const auto order = OrderOf(diy, req.id());
    if (!order) {
        call.Fail(kNoSuchOrder, "订单不存在");
        return rsp;
    }
    if (diy.data->prompt() < 1) {
        call.Fail(kNoTipsLeft, "提示次数不足");
        return rsp;
    }
    diy.data->set_prompt(diy.data->prompt() - 1);
    order->set_show_prompt(1);
    auto pushed = std::make_shared<DIYData>();
    pushed->set_prompt(diy.data->prompt());
    pushed->set_activity_data(CopyOrders(diy));
    PUpdateDIYData::request push;
    push.set_data(pushed);
    call.Push<PUpdateDIYData>(push);
    rsp.set_result(0);
    return rsp;
}

PDIYEndClick::response FinishOrder(const PDIYEndClick::request& req, LocalServerCall& call) {
    auto& diy = call.state().Get<DiyState>();
    PDIYEndClick::response rsp;
    const auto order = OrderOf(diy, req.id());
    if (!order) {
        call.Fail(kNoSuchOrder, "订单不存在");
        return rsp;
    }
    if (order->state() != 1) {
        call.Fail(kNotInProgress, "订单未开始");
        return rsp;
    }
    if (req.result_value() < 0 || req.result_value() > 3) {
        call.Fail(kBadScore, "分数无效");
        return rsp;
    }
    const auto paid = diy.rewards.find(static_cast<int>(req.result_value()));
    const auto items = PayItems(call, paid == diy.rewards.end() ? nullptr : paid->second);
    auto& orders = *diy.data->activity_data();
    std::erase_if(orders, [&](const auto& o) { return o == order; });
    diy.data->set_endingSP(diy.endingSP);
    auto pushed = std::make_shared<DIYData>();
    pushed->set_activity_data(CopyOrders(diy));
    pushed->set_endingSP(diy.endingSP);
    PUpdateDIYData::request push;
    push.set_data(pushed);
    call.Push<PUpdateDIYData>(push);
    // Once pushed the ending is the client's to play.
    diy.data->set_endingSP(-1);
    rsp.set_result(0);
    rsp.set_items(items);
    return rsp;
}

}  // namespace Norvane::DiyRules

NORVANE_SERVER_MODULE(Diy, setup) {
    using namespace SprotoType;
    using namespace Norvane::DiyRules;
    auto& diy = setup.state().Get<DiyState>();
    diy.data = setup.LoadRecord<DIYData>("Diy/diy.json");
    std::string why;
    if (!ReadGame(setup.LoadText("Diy/game.json"), diy, why)) setup.Fail("Diy/game.json: " + why);
    setup.Keep<DiyState>([](Norvane::KeptFields& kept, DiyState& s) { kept("data", s.data); });

    setup.Handle<PGetDIYData>(&GetShop);
    setup.Handle<PDIYStartClick>(&StartOrder);
    setup.Handle<PDIYCheckPrompt>(&OpenTip);
    setup.Handle<PDIYEndClick>(&FinishOrder);
}
