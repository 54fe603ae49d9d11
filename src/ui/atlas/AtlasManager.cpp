/*
 * Resolves a sprite name, icon id or emoji short name in two steps: the map filled by Init names
 * the atlas, then LoadAtlas builds that atlas on first need and the sprite is looked up in it. Ids
 * and short names are first turned into a sprite name through a port, then take the same path as
 * GetIconByName. Names are lower-cased both when stored and when asked for, so the two sides meet.
 * Init has to run before a lookup, since an empty map finds nothing.
 */
#include "ui/atlas/AtlasManager.h"

#include "core/boot/ManagerRegistry.h"
#include "core/util/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ui/atlas/ColorHelp.h"
#include "ui/atlas/EmojiNames.h"
#include "ui/atlas/TexIconNames.h"
#include "ui/atlas/UIAtlas.h"

#include <nlohmann/json.hpp>

namespace Norvane {



void AtlasManager::RegisterManager() {
    // Both callbacks fetch the instance when they run, not at registration, and do nothing if
    // there is none.
    ManagerRegistry::Register(
        ManagerId::AtlasManager,
        [] {
            if (AtlasManager* m = Instance()) m->Init();
        },
        [] {
            if (AtlasManager* m = Instance()) m->UnInit();
        });
}

void AtlasManager::Init() {
    UIAtlas::RegisterType();
    std::optional<std::string> text = Engine::Resources::LoadText(AtlasConfigPath);
    if (!text) {
        Engine::Log::Error("AtlasManager: the atlas list \"{}\" is missing; no sprite has an atlas", AtlasConfigPath);
        return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the check
    // below turns into an error line.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    auto list = doc.is_object() ? doc.find("lstAtlas") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array()) {
        Engine::Log::Error("AtlasManager: the atlas list \"{}\" is not a list of atlases", AtlasConfigPath);
        return;
    }
    for (const auto& atlas : *list) {
        // One bad entry does not spoil the list: it is passed over and the rest are still mapped.
        if (!atlas.is_object()) continue;
        auto name = atlas.find("altasName");
        auto sprites = atlas.find("sprites");
        if (name == atlas.end() || !name->is_string() || sprites == atlas.end() || !sprites->is_array()) {
            Engine::Log::Warn("AtlasManager: an entry of \"{}\" has no atlas name or sprite list; skipped",
                              AtlasConfigPath);
            continue;
        }
        // This name later becomes part of the resource path, so "Common" is loaded as "common".
        const std::string atlasName = ColorHelp::ToLower(name->get<std::string>());
        for (const auto& sprite : *sprites) {
            if (!sprite.is_string()) continue;
            // The first atlas that lists a sprite keeps it.
            atlasSpriteMap_.emplace(ColorHelp::ToLower(sprite.get<std::string>()), atlasName);
        }
    }
}

UIAtlas* AtlasManager::LoadAtlas(const std::string& atlasName) {
    auto found = uiAtlasDict_.find(atlasName);
    // May be null: a failed load is stored as well, so test for the entry and not for its value.
    if (found != uiAtlasDict_.end()) return found->second.Get();
    // An atlas can only be built from a template once its component type is known; the call does
    // nothing if Init already made it.
    UIAtlas::RegisterType();
    UIAtlas* atlas = nullptr;
    auto tmpl = Engine::Resources::LoadTemplate(std::string(AtlasFolder) + atlasName);
    if (tmpl) {
        const std::string objectName = atlasName;
        if (Engine::GameObject* go = tmpl->Build(gameObject(), &objectName)) {
            atlas = go->GetComponent<UIAtlas>();
            // Children are searched only when the root object has no UIAtlas.
            if (!atlas) atlas = go->GetComponentInChildren<UIAtlas>(true);
        }
    }
    if (!atlas) Engine::Log::Warn("AtlasManager: the atlas \"{}{}\" is missing or has no UIAtlas", AtlasFolder, atlasName);
    // Kept for the rest of the process, a missing one too: it is not looked for again.
    uiAtlasDict_.emplace(atlasName, atlas);
    return atlas;
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetIconByName(std::string_view name) {
    const std::string lower = ColorHelp::ToLower(name);
    auto it = atlasSpriteMap_.find(lower);
    if (it == atlasSpriteMap_.end()) {
        Engine::Log::Warn("No find {}", lower);
        return nullptr;
    }
    UIAtlas* atlas = LoadAtlas(it->second);
    if (!atlas) return nullptr;
    // The atlas expects a lower-case name, so pass lower and not name.
    std::shared_ptr<const Engine::Sprite> sprite = atlas->GetSprite(lower);
    // The list and the atlas disagree: the picture shows nothing. Said once a name.
    if (!sprite && notCarried_.insert(lower).second)
        Engine::Log::Warn("AtlasManager: the atlas \"{}\" does not carry the sprite \"{}\" the atlas list gives it",
                          it->second, lower);
    return sprite;
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetIconById(int id) {
    auto* names = Ports::Get<TexIconNames>();
    std::optional<std::string> picName = names ? names->PicName(id) : std::nullopt;
    if (!picName) {
        Engine::Log::Error("Get Icon Failed {}", id);
        return nullptr;
    }
    // The picture name still has to be in the atlas list, so a known id can also end in nullptr.
    return GetIconByName(*picName);
}

std::shared_ptr<const Engine::Sprite> AtlasManager::GetEmojiIcon(std::string_view shortName) {
    auto* emojis = Ports::Get<EmojiNames>();
    std::optional<std::string> resource = emojis ? emojis->Resource(shortName) : std::nullopt;
    if (!resource) {
        Engine::Log::Warn("Cannot find emoji({}) in table", shortName);
        return nullptr;
    }
    return GetIconByName(*resource);
}

}  // namespace Norvane
