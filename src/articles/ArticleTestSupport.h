#pragma once
// Test support of the story-card tests: content files and tables written into a test world's
// content folder, the toasts waiting in the pop-up queue, and the player's character records.
#include "articles/ArticleHooks.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"
#include "net/ServiceTestSupport.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Norvane::articletest {

using testkit::WriteContent;
using testkit::WriteTable;

// The toasts of that text waiting in the pop-up queue (hold the queue with PausePop(true)).
using nettest::ToastsWaiting;

// The player's character records, answered through the hooks.
inline void SetCharacters(std::map<int, ArticleHooks::CharacterRecord> records) {
    ArticleHooks::Instance().characterRecord = [records = std::move(records)](int chr) -> std::optional<ArticleHooks::CharacterRecord> {
        auto it = records.find(chr);
        if (it == records.end()) return ArticleHooks::CharacterRecord{};  // the profile's empty record
        return it->second;
    };
}

}  // namespace Norvane::articletest
