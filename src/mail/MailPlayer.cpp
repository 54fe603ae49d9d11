/*
 * Reads the profile record and the mail mark from other services and keeps no state of its own.
 */
#include "mail/MailPlayer.h"

#include "core/services/ProxyManager.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/PlayerData.h"

namespace Norvane {

std::shared_ptr<SprotoType::PlayerData> MailPlayer::Record() {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // The service can be there while its record is still null, so callers test the result.
    return player ? player->playerInfo : nullptr;
}

std::string MailPlayer::NickName() {
    auto record = Record();
    return record ? record->nick_name() : std::string();
}

bool MailPlayer::MailMarked() { return ServerRedPoints::CheckRedPoint(RedPointModuleType::Mail, 0); }

// Names the same module and id as MailMarked; both must change together.
void MailPlayer::ClearMailMark() { ServerRedPoints::ClickRedPoint(RedPointModuleType::Mail, 0); }

}  // namespace Norvane
