/*
 * Sends the whisper requests and keeps the fetched records in a map keyed by character id. The
 * five request methods build a sproto record, send it through NetSender and pass OnSuccess as the
 * reply handler, so the check of the result lives in one place. Of these, only RequestWhisperData
 * changes the map; the other four leave the local records alone, and the caller updates them
 * through GetChrWhisperData. GetRedPoint reads the same map together with the server's marks, so a
 * change to a record's state shows in the next badge query without a new fetch.
 */
#include "chat/service/WhisperProxy.h"

#include "core/services/MainRedPointData.h"
#include "net/NetSender.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PFirstEnterWhisper.h"
#include "protocol/SprotoType/PGetChrWhisper.h"
#include "protocol/SprotoType/PListenWhisper.h"
#include "protocol/SprotoType/PMaintainWhisper.h"
#include "protocol/SprotoType/PViewWhisper.h"
#include "protocol/SprotoType/WhisperData.h"
#include "tables/CharacterModel.h"

#include <algorithm>

namespace Norvane {

WhisperProxy::WhisperProxy() : Proxy(NAME) {
    // Indexing the map is enough to create an empty list under the id.
    for (const Character& c : CharacterModel::Instance().GetCharacters()) _WhisperDataList[c.id];
}

WhisperProxy::~WhisperProxy() = default;

// Wraps the two steps into one handler for Continue, which supplies the service as self. The cast
// yields null for a null record or one of another type, and such a reply is dropped just like a
// nonzero result. The order matters: then runs before the callback, so a callback that reads the
// list already finds the new records.
template <class Rsp>
RpcRspHandler WhisperProxy::OnSuccess(Callback callback, std::function<void(WhisperProxy&, const Rsp&)> then) {
    return Continue([callback = std::move(callback), then = std::move(then)](WhisperProxy& self, const RecordPtr& r) {
        auto rsp = std::dynamic_pointer_cast<Rsp>(r);
        if (!rsp || rsp->result() != 0) return;
        if (then) then(self, *rsp);
        if (callback) callback();
    });
}

void WhisperProxy::RequestWhisperData(int chrId, Callback callback) {
    using Rsp = SprotoType::PGetChrWhisper::response;
    auto req = std::make_shared<SprotoType::PGetChrWhisper::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PGetChrWhisper>(req, OnSuccess<Rsp>(std::move(callback), [chrId](WhisperProxy& self, const Rsp& rsp) {
        // The vector is refilled in place, so a reference from GetChrWhisperData still names this
        // list afterwards, but iterators and references to its elements do not survive.
        std::vector<Whisper>& list = self._WhisperDataList[chrId];
        list.clear();
        // Null entries are skipped here, so the stored list gets none from a reply.
        if (rsp.data())
            for (const auto& w : *rsp.data())
                if (w) list.push_back(w);
    }));
}

void WhisperProxy::RequestViewWhisper(const std::vector<int>& ids, Callback callback) {
    auto req = std::make_shared<SprotoType::PViewWhisper::request>();
    // The ids are copied into a vector the request owns, so the caller's vector need not outlive
    // the call.
    req->set_ids(std::make_shared<std::vector<std::int32_t>>(ids.begin(), ids.end()));
    NetSender::Send<Protocol::PViewWhisper>(req, OnSuccess<SprotoType::PViewWhisper::response>(std::move(callback)));
}

void WhisperProxy::RequestListenWhisper(int id, Callback callback) {
    auto req = std::make_shared<SprotoType::PListenWhisper::request>();
    req->set_id(id);
    NetSender::Send<Protocol::PListenWhisper>(req, OnSuccess<SprotoType::PListenWhisper::response>(std::move(callback)));
}

void WhisperProxy::RequestMaintainWhisper(int chrId, Callback callback) {
    auto req = std::make_shared<SprotoType::PMaintainWhisper::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PMaintainWhisper>(req,
                                                OnSuccess<SprotoType::PMaintainWhisper::response>(std::move(callback)));
}

void WhisperProxy::RequestFirstEnter(int chrId, Callback callback) {
    auto req = std::make_shared<SprotoType::PFirstEnterWhisper::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PFirstEnterWhisper>(req,
                                                  OnSuccess<SprotoType::PFirstEnterWhisper::response>(std::move(callback)));
}

std::vector<WhisperProxy::Whisper>& WhisperProxy::GetChrWhisperData(int chrId) { return _WhisperDataList[chrId]; }

bool WhisperProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    Proxy::GetRedPoint(question);
    if (id != kWhisperBadge) return false;
    const int chr = question.MainCharacter();
    if (ServerRedPoints::CheckRedPoint(RedPointModuleType::Whisper, chr)) return true;
    // Uses find instead of indexing, so asking for a badge does not add a list for an unknown
    // character.
    auto it = _WhisperDataList.find(chr);
    if (it == _WhisperDataList.end()) return false;
    // One match is enough: states 2, 2, 1 give true, while 2, 2, 2 or an empty list give false.
    return std::any_of(it->second.begin(), it->second.end(),
                       [chr](const Whisper& w) { return w && w->chr() == chr && w->state() != kListened; });
}

}  // namespace Norvane
