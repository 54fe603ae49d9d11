/*
 * Sends the garden and coffee-house requests and keeps the latest coffee-house record in the
 * shared CommonProxy. Install connects the login fetch, the garden entry and the two pushes to
 * this code. Replies pass through Accepted, which turns a failure into null, so a caller's
 * callback runs only on success. The login fetch, the coffee-house entry and the coffee-house push
 * each replace the held record whole, and the query methods read it through GetCoffeeData.
 */
#include "rooms/GardenRequests.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "mail/DialogItems.h"
#include "navigation/EnterGarden.h"
#include "net/NetReceiver.h"
#include "net/CommonPushes.h"
#include "net/RpcHandlers.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/GardenData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PEnterCafe.h"
#include "protocol/SprotoType/PEnterGarden.h"
#include "protocol/SprotoType/PGetCafeData.h"
#include "protocol/SprotoType/PGetCatReward.h"
#include "protocol/SprotoType/PGetCoffeeReward.h"
#include "protocol/SprotoType/PGetColaReward.h"
#include "protocol/SprotoType/PGetExpressReward.h"
#include "protocol/SprotoType/POneMoreCoffee.h"
#include "protocol/SprotoType/PUpdateCafeData.h"
#include "protocol/SprotoType/PUpdateGardenData.h"
#include "ui/dialogs/MessageTips.h"

#include <algorithm>

namespace Norvane {
namespace {

// Looked up at each use instead of being stored, so a late reply works with the service as it is
// then. The result may be null, and callers check for that.
CommonProxy* Common() { return ProxyManager::GetProxy<CommonProxy>(); }

// The reply as its type when it succeeded, else null.
template <class Rsp>
std::shared_ptr<Rsp> Accepted(const RecordPtr& reply) {
    // The cast gives null for an empty reply or one of another type, so rsp has to be tested
    // before its result is read. A reply with result 0 is returned; one with result 9 becomes
    // null, just like a missing one.
    auto rsp = std::dynamic_pointer_cast<Rsp>(reply);
    return rsp && rsp->result() == 0 ? rsp : nullptr;
}

}  // namespace

void GardenRequests::Install() {
    Ports::ProvideEntry<FetchCafeData>("rooms", [](const FetchCafeData&) { RequestCafeData(); });
    BindCommonPush<Protocol::PUpdateGardenData>([](CommonProxy&, const RecordPtr& push) -> RecordPtr {
        auto req = std::dynamic_pointer_cast<SprotoType::PUpdateGardenData::request>(push);
        // The record travels as the first event argument, with the pointer type that data()
        // yields; listeners must ask for that same type. A push without a record posts nothing.
        if (req && req->data()) QEventSystem::SendEvent(GameSystemEvents::OnBackyardGardenRefresh, EventArgs{req->data()});
        return nullptr;
    });
    // Unlike the garden push, this one posts even when it carries no data. The held record is then
    // null, and the query methods answer as they do without a record.
    BindCommonPush<Protocol::PUpdateCafeData>([](CommonProxy& p, const RecordPtr& push) -> RecordPtr {
        auto req = std::dynamic_pointer_cast<SprotoType::PUpdateCafeData::request>(push);
        if (!req) return nullptr;
        // Stored before the event goes out, so a listener that calls GetCoffeeData sees the new
        // record.
        p._CafeData = req->data();
        QEventSystem::SendEvent(GameSystemEvents::OnCoffeeDataUpdate);
        return nullptr;
    });

    // Passes the caller's continuation on unchanged, so it follows the same rules as a direct call
    // to RequestEnterGarden.
    Ports::ProvideEntry<EnterGarden>("rooms", [](const EnterGarden& a) { RequestEnterGarden(a.entered); });
}

// The callback is copied into the reply handler, so it outlives this call; whatever it captures
// must still be valid when the reply arrives. The record is passed on without a null check.
void GardenRequests::RequestEnterGarden(std::function<void(std::shared_ptr<SprotoType::GardenData>)> callback) {
    NetSender::Send<Protocol::PEnterGarden>(std::make_shared<SprotoType::PEnterGarden::request>(),
                                            [callback](const RecordPtr& reply) {
                                                auto rsp = Accepted<SprotoType::PEnterGarden::response>(reply);
                                                if (rsp && callback) callback(rsp->data());
                                            });
}

void GardenRequests::RequestGetColaReward(std::function<void()> callback) {
    NetSender::Send<Protocol::PGetColaReward>(std::make_shared<SprotoType::PGetColaReward::request>(),
                                              [callback](const RecordPtr& reply) {
                                                  auto rsp = Accepted<SprotoType::PGetColaReward::response>(reply);
                                                  if (!rsp) return;
                                                  // The callback comes before the reward toast, so the
                                                  // caller has updated its own state by the time the
                                                  // toast is requested. An empty callback skips only
                                                  // this step; the toast still follows.
                                                  if (callback) callback();
                                                  MessageTips::ShowReward(DialogItemsOf(rsp->items()));
                                              });
}

// The position is sent exactly as given, with no range check or shift here. A caller counting
// spots from 0 has to add 1 first.
void GardenRequests::RequestCatReward(int pos, std::function<void(int itemId)> callback) {
    auto req = std::make_shared<SprotoType::PGetCatReward::request>();
    req->set_cat_pos(pos);
    NetSender::Send<Protocol::PGetCatReward>(req, [callback](const RecordPtr& reply) {
        auto rsp = Accepted<SprotoType::PGetCatReward::response>(reply);
        if (!rsp) return;
        const auto& items = rsp->items();
        // The order of the tests matters: front() may only be called on a list that exists and has
        // an entry. An accepted reply that fails here logs a warning and the callback does not
        // run.
        if (!items || items->empty() || !items->front()) {
            Engine::Log::Warn("[ GardenRequests:] the cat's reward brought no item");
            return;
        }
        // Only the first item's id is handed on; its count and any further items are not.
        if (callback) callback(items->front()->item_id());
    });
}

// The list is passed on as it came, without the null and empty checks of RequestCatReward, so the
// callback has to handle both cases.
void GardenRequests::RequestExpressReward(std::function<void(const Items&)> callback) {
    NetSender::Send<Protocol::PGetExpressReward>(std::make_shared<SprotoType::PGetExpressReward::request>(),
                                                 [callback](const RecordPtr& reply) {
                                                     auto rsp = Accepted<SprotoType::PGetExpressReward::response>(reply);
                                                     if (rsp && callback) callback(rsp->reward_list());
                                                 });
}

void GardenRequests::RequestEnterCoffeeHouse(
    std::function<void(std::shared_ptr<SprotoType::CafeData>, int spdsId)> callback) {
    NetSender::Send<Protocol::PEnterCafe>(std::make_shared<SprotoType::PEnterCafe::request>(),
                                          [callback](const RecordPtr& reply) {
                                              auto rsp = Accepted<SprotoType::PEnterCafe::response>(reply);
                                              if (!rsp) return;
                                              // Stored before the callback, which can therefore
                                              // already use CoffeeHouseOpen or CheckCoffeeBGM.
                                              // Without the service nothing is stored, but the
                                              // callback still gets the record from the reply.
                                              if (CommonProxy* p = Common()) p->_CafeData = rsp->data();
                                              if (callback) callback(rsp->data(), rsp->spds_id());
                                          });
}

// Only the success of the reply is passed on. The held coffee-house record is not touched here, so
// the query methods change their answers only after a push, a fetch or a new entry.
void GardenRequests::RequestDrinkCoffee(std::function<void()> callback) {
    NetSender::Send<Protocol::PGetCoffeeReward>(std::make_shared<SprotoType::PGetCoffeeReward::request>(),
                                                [callback](const RecordPtr& reply) {
                                                    auto rsp = Accepted<SprotoType::PGetCoffeeReward::response>(reply);
                                                    if (rsp && callback) callback();
                                                });
}

// Works like RequestDrinkCoffee but sends its own message, and it likewise leaves the held record
// alone.
void GardenRequests::RequestDrinkCoffeeAgain(std::function<void()> callback) {
    NetSender::Send<Protocol::POneMoreCoffee>(std::make_shared<SprotoType::POneMoreCoffee::request>(),
                                              [callback](const RecordPtr& reply) {
                                                  auto rsp = Accepted<SprotoType::POneMoreCoffee::response>(reply);
                                                  if (rsp && callback) callback();
                                              });
}

// Stores the record silently: no callback and no OnCoffeeDataUpdate, which only the push posts. A
// refused reply leaves the held record as it was.
void GardenRequests::RequestCafeData() {
    NetSender::Send<Protocol::PGetCafeData>(std::make_shared<SprotoType::PGetCafeData::request>(),
                                            [](const RecordPtr& reply) {
                                                auto rsp = Accepted<SprotoType::PGetCafeData::response>(reply);
                                                if (!rsp) return;
                                                if (CommonProxy* p = Common()) p->_CafeData = rsp->data();
                                            });
}

// Hands out a shared pointer, so a caller's record stays alive after a push replaces the held one,
// but it is then out of date. Null when the service is missing or holds no record.
std::shared_ptr<SprotoType::CafeData> GardenRequests::GetCoffeeData() {
    CommonProxy* p = Common();
    return p ? p->_CafeData : nullptr;
}

// An absent list, a null list and an unlisted song all give false. With songs 1 and 2 listed, id 2
// gives true and id 3 gives false.
bool GardenRequests::CheckCoffeeBGM(int bgmDocId) {
    auto cafe = GetCoffeeData();
    if (!cafe || !cafe->HasBgm_list()) return false;
    // The local cafe pointer keeps the record alive while this reference into it is in use.
    const auto& songs = cafe->bgm_list();
    return songs && std::find(songs->begin(), songs->end(), bgmDocId) != songs->end();
}

// Only state 1 counts as open; any other value gives false, as a missing record does.
bool GardenRequests::CoffeeHouseOpen() {
    auto cafe = GetCoffeeData();
    return cafe && cafe->cafe_state() == 1;
}

}  // namespace Norvane
