#pragma once
// The standing-picture dialogues' request, a family of the shared CommonProxy: the finish report
// of a played dialogue. It goes out through NetSender (not silent); the reply, whatever its
// result, goes to the callback. (The main screen's question which dialogue waits for the player,
// PGetMainSpId, is the main screen's own family, MainScreenRequests: its only caller sits below
// the story.)
//
//   CommonSPDialog::RequestFinishSPDialogs(id, "021", {3, 7}, bg_id, fashion, onReply);
//
// The calls without a service argument use the registered CommonProxy (nothing is sent without
// one). Nothing to bind: the family has no push and no login request. Main thread only.
#include "net/RpcHandlers.h"

#include <string>
#include <vector>

namespace Norvane {

class CommonProxy;

class CommonSPDialog {
public:
    // The registered CommonProxy, or null.
    static CommonProxy* Common();

    // PFinishSPDialogs {id, data: the choice digits, rewards: the rewarding block nodes shown,
    // fashion: the dialogue's outfit text, bg_id}.
    static void RequestFinishSPDialogs(CommonProxy& proxy, int id, const std::string& data,
                                       const std::vector<int>& rewards, int bg_id, const std::string& fashion,
                                       RpcRspHandler callback);

    static void RequestFinishSPDialogs(int id, const std::string& data, const std::vector<int>& rewards, int bg_id,
                                       const std::string& fashion, RpcRspHandler callback);
};

}  // namespace Norvane
