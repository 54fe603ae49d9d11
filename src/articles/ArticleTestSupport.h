#pragma once
// Test support of the story-card tests: content files and tables written into a test world's
// content folder, the toasts waiting in the pop-up queue, and the player's character records.
#include "articles/ArticleHooks.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Norvane::articletest {

// A built-in content file ("Data/Article/1/3101.json").
inline void WriteContent(const testkit::TestWorld& world, const std::string& relative, std::string_view text) {
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / relative, text);
}
// A built-in table: {"TableData": [rows]}.
inline void WriteTable(const testkit::TestWorld& world, const std::string& container, const std::string& rows) {
    WriteContent(world, "Data/Table/" + container + ".json", "{\"TableData\":[" + rows + "]}");
}

// The toasts of that text waiting in the pop-up queue (hold the queue with PausePop(true)).
inline int ToastsWaiting(std::string_view text) {
    int n = 0;
    if (PopWndManager* queue = PopWndManager::Instance())
        for (const PopWndParam& p : queue->waiting())
            if (auto* tips = dynamic_cast<const MessageTipsPanelData*>(p.uiPanelData.get()); tips && tips->content == text) ++n;
    return n;
}

// The player's character records, answered through the hooks.
inline void SetCharacters(std::map<int, ArticleHooks::CharacterRecord> records) {
    ArticleHooks::Instance().characterRecord = [records = std::move(records)](int chr) -> std::optional<ArticleHooks::CharacterRecord> {
        auto it = records.find(chr);
        if (it == records.end()) return ArticleHooks::CharacterRecord{};  // the profile's empty record
        return it->second;
    };
}

}  // namespace Norvane::articletest
