/*
 * Finds the parts of a tree entry by path and switches its detail card; Awake binds the parts
 * before Show and Hide use them.
 */
#include "articles/ancestors/AncestorEntryView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void AncestorEntryView::RegisterType() {
    // The check lets registration run more than once without adding the type twice.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<AncestorEntryView>(kTypeName);
}

void AncestorEntryView::Bind() {
    // Only empty references are looked up, so a part that is already set is kept.
    if (!icon) icon = PanelParts::Find<Engine::Renderer>(this, "icon");
    if (!line_in) line_in = PanelParts::Find<Engine::Renderer>(this, "in/line");
    if (!line_out) line_out = PanelParts::Find<Engine::Renderer>(this, "out/line");
    if (!role) role = PanelParts::Find<Engine::GameObject>(this, "role");
    if (!detail) detail = PanelParts::Find<Engine::GameObject>(this, "detail");
    if (!role_name) role_name = PanelParts::Find<Engine::Text>(this, "role/role_name");
    if (!role_job) role_job = PanelParts::Find<Engine::Text>(this, "role/role_job");
    if (!detail_text) detail_text = PanelParts::Find<Engine::Text>(this, "detail/detail_text");
}

void AncestorEntryView::Show() {
    // A locked entry has its role object switched off, so its card stays closed when its button is
    // pressed.
    if (detail && role && role->activeSelf()) detail->SetActive(true);
}

void AncestorEntryView::Hide() {
    if (detail) detail->SetActive(false);
}

}  // namespace Norvane
