#pragma once
// Test support of the story-card tests: content files and tables written into a test world's
// content folder, the toasts waiting in the pop-up queue, and the player's character records in
// the profile service.
#include "core/services/ProxyManager.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"
#include "net/ServiceTestSupport.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::articletest {

using testkit::WriteContent;
using testkit::WriteTable;

// The toasts of that text waiting in the pop-up queue (hold the queue with PausePop(true)).
using nettest::ToastsWaiting;

// The fields of the player's record of a character that the cards read.
struct CharacterRecord {
    int state = 0;  // 0 or more: the character is available
    int rp = 0;
    int branch_state = 0;
};

// The player's character records, put in the started profile service (the profile gives an empty
// record for any other character).
inline void SetCharacters(const std::map<int, CharacterRecord>& records) {
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player->playerInfo) player->playerInfo = std::make_shared<SprotoType::PlayerData>();
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
    for (const auto& [chr, r] : records) {
        auto c = std::make_shared<SprotoType::CharacterData>();
        c->set_id(chr);
        c->set_state(r.state);
        c->set_rp(r.rp);
        c->set_branch_state(r.branch_state);
        list->push_back(c);
    }
    player->playerInfo->set_characters(list);
}

}  // namespace Norvane::articletest
