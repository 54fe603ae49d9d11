#pragma once
// The reading's requests, a family of the shared CommonProxy: the branch the player took, the
// events a scan revealed and leaving the reading. Each goes out through NetSender (not silent).
//
//   CommonArticleReading::RequestReadArticleBranch(cardId, blockId);
//
// The calls without a service argument use the registered CommonProxy (nothing is sent without
// one). Main thread only.
#include "net/RpcHandlers.h"

#include <vector>

namespace Norvane {

class CommonProxy;

class CommonArticleReading {
public:
    // The registered CommonProxy, or null.
    static CommonProxy* Common();

    // PReadArticleBranch {id: the card, block: the block the chosen branch leads to}; no reply handler.
    static void RequestReadArticleBranch(CommonProxy& proxy, int id, int block);
    // PReadArticleScan {id, events}; the reply goes to OnReceiveReadArticleScan.
    static void RequestReadArticleScan(CommonProxy& proxy, int id, const std::vector<int>& events);
    // PExitReadArticle; the reply goes to the callback.
    static void RequestExitReadArticle(CommonProxy& proxy, RpcRspHandler callback);

    static void RequestReadArticleBranch(int id, int block);
    static void RequestReadArticleScan(int id, const std::vector<int>& events);
    static void RequestExitReadArticle(RpcRspHandler callback);

    // The one reply handler of the scans: nothing follows a scan's reply.
    static void OnReceiveReadArticleScan(const RecordPtr& reply);
};

}  // namespace Norvane
