/*
 * Holds the type-independent steps of the row templates in the header. RowParent comes first, as
 * its null ends the call before a row is touched; FinishRows comes last, so the container is laid
 * out once, after the rows are in and the template is hidden.
 */
#include "ui/widgets/UIRows.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/widgets/UIChildren.h"

#include <string>

namespace Norvane {

using Engine::GameObject;
using Engine::Transform;

GameObject* UIRows::RowParent(GameObject* templ) {
    GameObject* parent = templ ? templ->parent() : nullptr;
    if (templ && !parent) Engine::Log::Error("UIRows: row template {} has no parent", templ->name());
    return parent;
}

GameObject* UIRows::CloneRow(GameObject* templ, GameObject* parent, int index) {
    GameObject* clone = Engine::Instantiate(*templ, parent);
    if (!clone) return nullptr;
    clone->SetName(std::to_string(index));
    // FinishRows leaves the template inactive, so a copy is switched on explicitly.
    clone->SetActive(true);
    UIChildren::SetParent(clone->transform(), parent->transform());
    return clone;
}

void UIRows::DestroyRow(GameObject* row) {
    if (!row) return;
    // Taken out of the container now, so rows made in the same frame never meet it.
    row->SetActive(false);
    Engine::Destroy(row);
}

void UIRows::FinishRows(GameObject* templ, GameObject* parent) {
    templ->SetActive(false);
    UIChildren::FixLayoutGroup(parent);
}

}  // namespace Norvane
