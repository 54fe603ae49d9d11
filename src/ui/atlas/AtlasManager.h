#pragma once
// Turns a sprite name, a texture-icon id or an emoji short name into a sprite of an atlas.
//
//   auto sprite = AtlasManager::Instance()->GetIconByName("Icon_Gold");   // any letter case
//   if (sprite) image->SetSprite(sprite->name, sprite->size);
//
// Init reads the atlas list "Data/AtlasConfig" ({"lstAtlas": [{"altasName": "...", "sprites":
// [...]}]}) into a map from lower-case sprite name to lower-case atlas name; a sprite listed under
// several atlases belongs to the first. An atlas is the template "Textures/Atlas/<atlas name>"
// carrying a UIAtlas; it is built under the manager the first time one of its sprites is asked
// for and kept for the rest of the process (UnInit clears nothing).
//
// The texture-icon and emoji tables belong to the table and chat layers, above this one: the
// manager reads them through the ports TexIconNames and EmojiNames. Main thread only.
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Norvane {

class UIAtlas;

class AtlasManager : public ManagerBase, public ISingleton {
public:
    static constexpr std::string_view AtlasConfigPath = "Data/AtlasConfig";
    static constexpr std::string_view AtlasFolder = "Textures/Atlas/";

    static AtlasManager* Instance() { return ComponentSingletonProperty<AtlasManager>::Instance(); }
    // Adds the manager's Init and UnInit to the start-up order.
    static void RegisterManager();

    void OnSingletonInit() override {}
    // Reads the atlas list; names already mapped keep their atlas.
    void Init();
    void UnInit() {}

    // The sprite of that name (letter case ignored), or nullptr.
    std::shared_ptr<const Engine::Sprite> GetIconByName(std::string_view name);
    std::shared_ptr<const Engine::Sprite> GetIconById(int id);
    std::shared_ptr<const Engine::Sprite> GetEmojiIcon(std::string_view shortName);

    // Lower-case sprite name -> lower-case atlas name.
    const std::unordered_map<std::string, std::string>& AtlasSpriteMap() const { return atlasSpriteMap_; }
    // The atlases loaded so far (a missing atlas resource is remembered as none).
    std::size_t loadedAtlasCount() const { return uiAtlasDict_.size(); }

private:
    UIAtlas* LoadAtlas(const std::string& atlasName);

    std::unordered_map<std::string, std::string> atlasSpriteMap_;
    std::unordered_map<std::string, Engine::Ref<UIAtlas>> uiAtlasDict_;
    std::unordered_set<std::string> notCarried_;  // the names an atlas lacked, warned of once
};

}  // namespace Norvane
