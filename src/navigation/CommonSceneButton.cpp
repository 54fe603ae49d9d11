/*
 * Finds the parts of a scene button once, in Awake, and from then on works through the stored
 * references: clicks go to the virtual OnButtonClick, and state and tip changes are ignored when
 * the matching part was not found.
 */
#include "navigation/CommonSceneButton.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

// The Has check makes repeated calls harmless, since the type name is added once.
void CommonSceneButton::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CommonSceneButton>(kTypeName);
}

void CommonSceneButton::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("itemEvent", itemEvent); }

void CommonSceneButton::Awake() {
    Engine::GameObject* root = gameObject();
    auto child = [root](const char* name) -> Engine::GameObject* {
        Engine::Transform* t = root->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    // A component on the object itself wins; the child of that name is searched only when there is
    // none.
    itemBtn_ = root->GetComponent<Engine::Button>();
    if (!itemBtn_)
        if (Engine::GameObject* b = child("itemBtn")) itemBtn_ = b->GetComponent<Engine::Button>();
    tips_ = child("tips");
    tableGroup_ = root->GetComponent<TableGroup>();
    if (!tableGroup_)
        if (Engine::GameObject* g = child("tableGroup")) tableGroup_ = g->GetComponent<TableGroup>();
    // A subclass that overrides Awake without calling this one gets no click handler and no
    // references.
    UIInput::AddOnClickEvent(itemBtn_.Get(), this, [this] { OnButtonClick(); });
}

void CommonSceneButton::SetState(int state) {
    if (TableGroup* group = tableGroup_.Get()) group->SwitchTable(state);
}

void CommonSceneButton::ShowPopTips(bool active) {
    if (Engine::GameObject* tip = tips_.Get()) tip->SetActive(active);
}

Engine::Button* CommonSceneButton::itemBtn() const { return itemBtn_.Get(); }
Engine::GameObject* CommonSceneButton::tips() const { return tips_.Get(); }
TableGroup* CommonSceneButton::tableGroup() const { return tableGroup_.Get(); }

}  // namespace Norvane
