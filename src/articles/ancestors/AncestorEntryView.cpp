#include "articles/ancestors/AncestorEntryView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace Norvane {

namespace {

template <class T>
T* Part(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        return t->gameObject();
    else
        return t->gameObject()->GetComponent<T>();
}

}  // namespace

void AncestorEntryView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<AncestorEntryView>(kTypeName);
}

void AncestorEntryView::Bind() {
    if (!icon) icon = Part<Engine::Renderer>(this, "icon");
    if (!line_in) line_in = Part<Engine::Renderer>(this, "in/line");
    if (!line_out) line_out = Part<Engine::Renderer>(this, "out/line");
    if (!role) role = Part<Engine::GameObject>(this, "role");
    if (!detail) detail = Part<Engine::GameObject>(this, "detail");
    if (!role_name) role_name = Part<Engine::Text>(this, "role/role_name");
    if (!role_job) role_job = Part<Engine::Text>(this, "role/role_job");
    if (!detail_text) detail_text = Part<Engine::Text>(this, "detail/detail_text");
}

void AncestorEntryView::Show() {
    if (detail && role && role->activeSelf()) detail->SetActive(true);
}

void AncestorEntryView::Hide() {
    if (detail) detail->SetActive(false);
}

}  // namespace Norvane
