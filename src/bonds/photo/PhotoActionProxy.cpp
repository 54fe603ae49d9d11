/*
 * Keeps the list of owned photo poses in step with the server and answers the photo badge.
 * Registration hooks up the login event and the push handler; login sends the fetch, whose reply
 * replaces the list, and later pushes patch it in place. The badge is worked out from the pose
 * table and the server's badge lists, not from the owned list.
 */
#include "bonds/photo/PhotoActionProxy.h"

#include "bonds/photo/PhotoActionModel.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/InventoryRules.h"
#include "protocol/ListRules.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PGetPhotoAction.h"
#include "protocol/SprotoType/PTakePhotoAction.h"
#include "protocol/SprotoType/PUpdatePhotoActionData.h"
#include "protocol/SprotoType/PhotoActionData.h"

namespace Norvane {

// Starts with an empty list instead of a null one, so that readers can walk it before the first
// fetch has been answered.
PhotoActionProxy::PhotoActionProxy()
    : Proxy(NAME), data(std::make_shared<std::vector<std::shared_ptr<SprotoType::PhotoActionData>>>()) {}

PhotoActionProxy::~PhotoActionProxy() = default;

void PhotoActionProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&PhotoActionProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    // The handler captures this object, so OnRemove has to take it off again before the proxy goes
    // away.
    NetReceiver::AddHandler<Protocol::PUpdatePhotoActionData>(
        [this](const RecordPtr& push) { return OnUpdatePhotoActionData(push); });
}

void PhotoActionProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdatePhotoActionData>();
}

std::shared_ptr<SprotoType::PhotoActionData> PhotoActionProxy::GetPhotoActionData(int id) const {
    return ListRules::FindBy(data, id, [](const SprotoType::PhotoActionData& p) -> std::int64_t { return p.id(); });
}

// Looks only at the main character of the question's context, and answers false for another badge
// id, a missing context or an unknown character. A negative state or camera_state also keeps the
// badge dark, whatever the server lists.
bool PhotoActionProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    if (id != kRedPointId) return false;
    if (!question.context) return false;
    const MainRedPointData* ctx = &*question.context;
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player) return false;
    const auto record = player->GetCharacterInfoById(ctx->mainChrId);
    if (!record || record->state() < 0 || record->camera_state() < 0) return false;
    // Goes through all of the character's table rows, owned or not; one listed id is enough.
    for (const PhotoAction* row : PhotoActionModel::Instance().GetPhotoActionsByCharacterId(ctx->mainChrId))
        if (ServerRedPoints::CheckRedPoint(RedPointModuleType::Camera, row->id)) return true;
    return false;
}

void PhotoActionProxy::RequestTakePhotoAction(int chr) {
    auto req = std::make_shared<SprotoType::PTakePhotoAction::request>();
    req->set_chr(chr);
    NetSender::Send<Protocol::PTakePhotoAction>(req, nullptr);
}

void PhotoActionProxy::OnLoginComplete(int, const EventArgs&) {
    // The reply looks the proxy up again instead of capturing it, so an answer that arrives after
    // the proxy was removed is dropped.
    NetSender::Send<Protocol::PGetPhotoAction>(std::make_shared<SprotoType::PGetPhotoAction::request>(),
                                               [](const RecordPtr& r) {
                                                   if (auto* self = ProxyManager::GetProxy<PhotoActionProxy>())
                                                       self->OnGetPhotoAction(r);
                                               });
}

void PhotoActionProxy::OnGetPhotoAction(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetPhotoAction::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    // A successful reply without a list means nothing is owned, so it empties the held list rather
    // than leaving a null or the old poses.
    data = rsp->data() ? rsp->data() : std::make_shared<std::vector<std::shared_ptr<SprotoType::PhotoActionData>>>();
}

RecordPtr PhotoActionProxy::OnUpdatePhotoActionData(const RecordPtr& push) {
    if (auto update = std::dynamic_pointer_cast<SprotoType::PUpdatePhotoActionData::request>(push))
        InventoryRules::PushPhotoActions(data, update->data());
    return nullptr;
}

}  // namespace Norvane
