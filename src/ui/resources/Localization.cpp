/*
 * Fills text labels from a document id or from fixed content. Each component exposes its one
 * setting to the property visitor, and Start then finds or adds a Text on the object and writes
 * the string.
 */
#include "ui/resources/Localization.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Text.h"
#include "core/util/DocTexts.h"

#include <fmt/format.h>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(Localization, "Norvane.Localization")
ENGINE_REGISTER_COMPONENT_AS(LocalizationStatic, "Norvane.LocalizationStatic")

std::string Localization::DocText(int docId) {
    // Only a missing port leads to the fallback, where id 12 gives "Error doc id 12"; with a port,
    // the answer for an unknown id is the port's own.
    if (auto* docs = Ports::Get<DocTexts>()) return docs->Text(docId);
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
