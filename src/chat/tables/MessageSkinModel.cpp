/*
 * Turns a skin id into its animation frames: GetSkinSpriteNames builds the names from the row, and
 * GetSkinSprite resolves each through the atlas manager.
 */
#include "chat/tables/MessageSkinModel.h"

#include "engine/Log.h"
#include "ui/atlas/AtlasManager.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_TABLE_SCHEMA(MessageSkin, MessageSkinTable, id, name, skipId, rarity, icon, defaultState, priority,
                     resourceName, frame)

std::vector<std::string> MessageSkinModel::GetSkinSpriteNames(int skinId) const {
    std::vector<std::string> names;
    const MessageSkin* row = GetMessageSkinById(skinId);
    if (!row || row->frame <= 0) return names;
    int frames = row->frame;
    // The cap of 99 keeps every number at two digits and bounds the list when a row holds a huge
    // count.
    if (frames > kMaxFrames) {
        Engine::Log::Error("MessageSkin {}: {} frames, cut to {}", skinId, frames, kMaxFrames);
        frames = kMaxFrames;
    }
    names.reserve(static_cast<std::size_t>(frames));
    // Numbering starts at 1: resourceName "ab" with frame 3 gives ab_01, ab_02, ab_03.
    for (int i = 1; i <= frames; ++i) names.push_back(fmt::format("{}_{:02}", row->resourceName, i));
    return names;
}

// Entry i belongs to name i. Without an atlas manager the list keeps its length but holds only
// nulls, so callers check each entry.
std::vector<std::shared_ptr<const Engine::Sprite>> MessageSkinModel::GetSkinSprite(int skinId) const {
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
    AtlasManager* atlas = AtlasManager::Instance();
    for (const std::string& name : GetSkinSpriteNames(skinId))
        sprites.push_back(atlas ? atlas->GetIconByName(name) : nullptr);
    return sprites;
}

}  // namespace Norvane
