#pragma once
// The whisper service: the whispers (voice recordings) each character's toy holds, as the server
// keeps them, and the requests that change them. Every character of the character table has a
// list from the start (empty until its first fetch); the screens change the records' state in
// place to mirror what their requests changed on the server. No push is bound.
//
// Each request is an ordinary (not silent) request; on result 0 it does what its comment says
// and calls the callback (when given); on any other result nothing more happens. Replies that
// arrive after the service is gone (a restart) do nothing. Main thread only.
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace SprotoType {
class WhisperData;
}

namespace Norvane {

class WhisperProxy : public Proxy {
public:
    static constexpr const char* NAME = "WhisperProxy";
    static constexpr int kWhisperBadge = 210001;
    // Whisper states.
    static constexpr int kNew = 0, kViewed = 1, kListened = 2;

    using Whisper = std::shared_ptr<SprotoType::WhisperData>;
    using Callback = std::function<void()>;

    WhisperProxy();
    ~WhisperProxy() override;

    // 210001 with the character (a MainRedPointData's mainChrId, a boxed int, else 0): the
    // server's whisper red point of that character, or a whisper of the character in its list
    // not yet listened to. Any other badge: false.
    bool GetRedPoint(const BadgeQuestion& question) override;

    // PGetChrWhisper: the character's list becomes the reply's (an absent list is empty).
    void RequestWhisperData(int chrId, Callback callback = {});
    // PViewWhisper, PListenWhisper, PMaintainWhisper, PFirstEnterWhisper: the callback only.
    void RequestViewWhisper(const std::vector<int>& ids, Callback callback = {});
    void RequestListenWhisper(int id, Callback callback = {});
    void RequestMaintainWhisper(int chrId, Callback callback = {});
    void RequestFirstEnter(int chrId, Callback callback = {});

    // The character's list itself (the screens change its records in place); a character
    // without one gets an empty list.
    std::vector<Whisper>& GetChrWhisperData(int chrId);

    std::map<int, std::vector<Whisper>> _WhisperDataList;

private:
    // The reply's continuation (nothing once the service is gone): on result 0, then(service,
    // reply) and the callback.
    template <class Rsp>
    RpcRspHandler OnSuccess(Callback callback, std::function<void(WhisperProxy&, const Rsp&)> then = {});
};

}  // namespace Norvane
