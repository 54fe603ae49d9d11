/*
 * Turns the sprite names of an atlas template into Sprite objects keyed by lower-case name. The
 * dictionary is built by the first GetSprite, and OnPropertiesChanged drops it so that the
 * following lookup uses the new list. Sprites are shared pointers, so one already handed out
 * outlives a rebuild.
 */
#include "ui/atlas/UIAtlas.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "ui/atlas/ColorHelp.h"

namespace Norvane {

void UIAtlas::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<UIAtlas>(kTypeName);
}

void UIAtlas::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("lstSprite", lstSprite); }

void UIAtlas::OnPropertiesChanged() {
    // New names: build the dictionary again on the next lookup.
    m_dictSprite.reset();
    m_bInit = false;
}

void UIAtlas::Build() {
    m_bInit = true;
    m_dictSprite.reset();
    if (lstSprite.empty()) return;
    const std::string atlasName = gameObject() ? gameObject()->name() : std::string();
    m_dictSprite = std::make_unique<std::unordered_map<std::string, std::shared_ptr<const Engine::Sprite>>>();
    m_dictSprite->reserve(lstSprite.size());
    for (const std::string& name : lstSprite) {
        std::string lower = ColorHelp::ToLower(name);
        if (m_dictSprite->count(lower)) {
            Engine::Log::Warn("UIAtlas {}: the sprite \"{}\" is listed twice (letter case aside); the first is kept",
                              atlasName, name);
            continue;
        }
        auto sprite = std::make_shared<Engine::Sprite>();
        // The sprite keeps the listed spelling; only the key is lower-cased.
        sprite->name = name;
        sprite->path = name;
        sprite->atlas = atlasName;
        m_dictSprite->emplace(std::move(lower), std::move(sprite));
    }
}

// Expects a name already in lower case: "Icon_Gold" finds nothing where "icon_gold" does. An empty
// list leaves no dictionary, and the answer is nullptr.
std::shared_ptr<const Engine::Sprite> UIAtlas::GetSprite(std::string_view lowerName) {
    if (!m_bInit || !m_dictSprite || m_dictSprite->empty()) Build();
    if (!m_dictSprite) return nullptr;
    auto it = m_dictSprite->find(std::string(lowerName));
    return it == m_dictSprite->end() ? nullptr : it->second;
}

}  // namespace Norvane
