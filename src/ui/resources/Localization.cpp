#include "ui/resources/Localization.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Singleton.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

Localization::DocLookup& Lookup() {
    static Localization::DocLookup lookup;
    return lookup;
}

[[maybe_unused]] const bool kLookupReset = Engine::StaticState::Register([] { Lookup() = nullptr; });

}  // namespace

ENGINE_REGISTER_COMPONENT_AS(Localization, "Norvane.Localization")
ENGINE_REGISTER_COMPONENT_AS(LocalizationStatic, "Norvane.LocalizationStatic")

void Localization::SetDocLookup(DocLookup lookup) { Lookup() = std::move(lookup); }

std::string Localization::DocText(int docId) {
    if (Lookup()) return Lookup()(docId);
    return fmt::format("Error doc id {0}", docId);
}

void Localization::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("docId", docId); }

void Localization::Start() {
    Engine::Text* label = GetOrAddComponent<Engine::Text>();
    text = label;
    if (label) label->SetText(DocText(docId));
}

void LocalizationStatic::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("content", content); }

void LocalizationStatic::Start() {
    Engine::Text* label = GetOrAddComponent<Engine::Text>();
    text = label;
    if (label) label->SetText(content);
}

}  // namespace Norvane
