/*
 * Builds the request records of a reading and passes them to NetSender under their protocol types.
 * Every request has two overloads: the short one looks up the registered CommonProxy and forwards
 * to the one that takes a proxy, which does the sending. The proxy argument itself is not read
 * there, so its presence matters only as the short overloads' condition for sending. No state is
 * kept between calls.
 */
#include "articles/service/CommonArticleReading.h"

#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PExitReadArticle.h"
#include "protocol/SprotoType/PReadArticleBranch.h"
#include "protocol/SprotoType/PReadArticleScan.h"

namespace Norvane {

CommonProxy* CommonArticleReading::Common() { return ProxyManager::GetProxy<CommonProxy>(); }

void CommonArticleReading::RequestReadArticleBranch(CommonProxy& /*proxy*/, int id, int block) {
    auto req = std::make_shared<SprotoType::PReadArticleBranch::request>();
    req->set_id(id);
    req->set_block(block);
    NetSender::Send<Protocol::PReadArticleBranch>(req);
}

void CommonArticleReading::RequestReadArticleScan(CommonProxy& /*proxy*/, int id, const std::vector<int>& events) {
    auto req = std::make_shared<SprotoType::PReadArticleScan::request>();
    req->set_id(id);
    // The ids are copied into a vector of the request's own, so the caller may change or drop its
    // list once this returns.
    req->set_events(std::make_shared<std::vector<std::int32_t>>(events.begin(), events.end()));
    NetSender::Send<Protocol::PReadArticleScan>(req, &CommonArticleReading::OnReceiveReadArticleScan);
}

void CommonArticleReading::RequestExitReadArticle(CommonProxy& /*proxy*/, RpcRspHandler callback) {
    NetSender::Send<Protocol::PExitReadArticle>(std::make_shared<SprotoType::PExitReadArticle::request>(),
                                                std::move(callback));
}

void CommonArticleReading::RequestReadArticleBranch(int id, int block) {
    if (CommonProxy* common = Common()) RequestReadArticleBranch(*common, id, block);
}

void CommonArticleReading::RequestReadArticleScan(int id, const std::vector<int>& events) {
    if (CommonProxy* common = Common()) RequestReadArticleScan(*common, id, events);
}

// Without a registered proxy the callback is dropped uncalled, so a caller cannot count on it to
// finish leaving.
void CommonArticleReading::RequestExitReadArticle(RpcRspHandler callback) {
    if (CommonProxy* common = Common()) RequestExitReadArticle(*common, std::move(callback));
}

void CommonArticleReading::OnReceiveReadArticleScan(const RecordPtr& /*reply*/) {}

}  // namespace Norvane
