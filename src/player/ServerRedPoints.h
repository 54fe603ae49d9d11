#pragma once
// The server's red points, a family of the shared CommonProxy: per module the ids the server
// still marks as new, fetched at login and replaced by pushes, and the ids the player has looked
// at, cleared at once and reported back in one request per module.
//
//   if (ServerRedPoints::CheckRedPoint(RedPointModuleType::Fashion, id)) ...
//   ServerRedPoints::ClickRedPoint(RedPointModuleType::Mail, 0);
//
// The calls without a service argument use the registered CommonProxy (false / nothing without
// one). Install binds the family into CommonProxy's seams: its login requests and its push.
// Main thread only.
#include "net/RpcHandlers.h"
#include "player/RedPointModuleType.h"

#include <functional>
#include <vector>

namespace Norvane {

class CommonProxy;

class ServerRedPoints {
public:
    // Seconds of real time before a delayed click is applied.
    static constexpr double ClickDelay = 0.2;

    static void Install();
    // The registered CommonProxy, or null.
    static CommonProxy* Common();

    // Sends PGetRedPoints; the reply replaces the module lists.
    static void RequestGetAllRedPoint(CommonProxy& proxy);
    // The server list holds the id and it is not waiting to be reported.
    static bool CheckRedPoint(const CommonProxy& proxy, RedPointModuleType module, int id);
    // The server list is not empty.
    static bool CheckRedPoint(const CommonProxy& proxy, RedPointModuleType module);
    // Some id of the server list satisfies the condition (tested in list order).
    static bool CheckRedPoint(const CommonProxy& proxy, RedPointModuleType module,
                              const std::function<bool(int)>& condition);
    static bool CheckRedPoint(RedPointModuleType module, int id);
    static bool CheckRedPoint(RedPointModuleType module);
    static bool CheckRedPoint(RedPointModuleType module, const std::function<bool(int)>& condition);

    // Clears the ids locally and reports them.
    static void ClickRedPoint(CommonProxy& proxy, RedPointModuleType module, int id);
    static void ClickRedPoint(CommonProxy& proxy, RedPointModuleType module, const std::vector<int>& ids);
    static void ClickRedPoint(RedPointModuleType module, int id);
    static void ClickRedPoint(RedPointModuleType module, const std::vector<int>& ids);
    // The same ClickDelay seconds of real time later (on the service registered then).
    static void DelayClickRedPoint(RedPointModuleType module, int id);
    static void DelayClickRedPoint(RedPointModuleType module, std::vector<int> ids);

    // Removes the id's first occurrence from the server list and queues it for the report.
    static void ClearOneRedPoint(CommonProxy& proxy, RedPointModuleType module, int id);
    // Reports the queued ids: one PCleanRedPoints per module with a queue, which is then emptied.
    static void CheckDelaySendRedPoint(CommonProxy& proxy);

    // Reply and push handlers.
    static void OnReceiveRedPoint(CommonProxy& proxy, const RecordPtr& reply);
    static RecordPtr OnRedPointDataUpdate(CommonProxy& proxy, const RecordPtr& push);
    static void OnReceiveCleanRedPointResult(const RecordPtr& reply);
};

}  // namespace Norvane
