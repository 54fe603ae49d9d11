#pragma once
// The component an atlas resource carries ("Textures/Atlas/<name>"): the names of the sprites
// packed into it, looked up by lower-case name.
//
//   { "name": "common", "components": [ { "type": "UIAtlas", "lstSprite": ["icon_gold", "btn_ok"] } ] }
//
// The name dictionary is built on the first lookup. Names are unique within one atlas when
// compared in lower case; an atlas that breaks this keeps the first of the clashing names and
// says so in the log when the dictionary is built.
#include "engine/Component.h"
#include "engine/Resources.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Norvane {

class UIAtlas : public Engine::Component {
public:
    // The registered component type name (templates name it in "type").
    static constexpr const char* kTypeName = "UIAtlas";
    // Registers the component type so atlas templates can name it (idempotent).
    static void RegisterType();

    std::vector<std::string> lstSprite;

    // The sprite of that lower-case name, or nullptr.
    std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view lowerName);

    bool initialised() const { return m_bInit; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    void Build();

    // Null while lstSprite is empty.
    std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<const Engine::Sprite>>> m_dictSprite;
    bool m_bInit = false;
};

}  // namespace Norvane
