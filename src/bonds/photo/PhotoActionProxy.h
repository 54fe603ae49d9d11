#pragma once
// The photo poses the player owns: fetched when the login completes (PGetPhotoAction; a refused
// fetch keeps the held list), patched by PUpdatePhotoActionData (a pushed id replaces the held
// records of that id and moves to the end; nothing is posted). Answers badge 40003 (a character
// whose photo is available and one of whose poses carries a server badge of the Camera module)
// and reports every photo taken (RequestTakePhotoAction: no reply handler, so no wait mask and
// no resend; a refusal shows as the generic error box). Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"

#include <memory>

namespace SprotoType {
class PhotoActionData;
}

namespace Norvane {

class PhotoActionProxy : public Proxy {
public:
    static constexpr const char* NAME = "PhotoActionProxy";
    static constexpr int kRedPointId = 40003;
    using ActionList = sproto::RecordList<SprotoType::PhotoActionData>;

    PhotoActionProxy();
    ~PhotoActionProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    const ActionList& GetPhotoActionData() const { return data; }
    std::shared_ptr<SprotoType::PhotoActionData> GetPhotoActionData(int id) const;

    // PTakePhotoAction for the character.
    static void RequestTakePhotoAction(int chr);

    void OnLoginComplete(int key, const EventArgs& args);
    void OnGetPhotoAction(const RecordPtr& reply);
    RecordPtr OnUpdatePhotoActionData(const RecordPtr& push);

    ActionList data;
};

}  // namespace Norvane
