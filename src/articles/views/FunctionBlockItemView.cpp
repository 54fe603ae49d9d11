/*
 * Finds four template parts by path, then collapses or expands the block. The property visitor
 * handles the path strings under their template names, Awake turns the paths into references, and
 * HideIn and PullOut act on those references, skipping any that are null.
 */
#include "articles/views/FunctionBlockItemView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/RectTransform.h"

namespace Norvane {

void FunctionBlockItemView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<FunctionBlockItemView>(kTypeName);
}

void FunctionBlockItemView::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("block", blockPath_);
    v.Field("cliffBg", cliffBgPath_);
    v.Field("btnCliff", btnCliffPath_);
    v.Field("btnEnd", btnEndPath_);
}

void FunctionBlockItemView::Awake() {
    auto find = [this](const std::string& path) -> Engine::Transform* {
        return path.empty() ? nullptr : transform()->Find(path);
    };
    // A reference that is already set wins over its path. An empty path, or a transform that is
    // not a RectTransform, leaves block null.
    if (!block) block = dynamic_cast<Engine::RectTransform*>(find(blockPath_));
    if (!cliffBg)
        if (auto* t = find(cliffBgPath_)) cliffBg = t->gameObject();
    if (!btnCliff)
        if (auto* t = find(btnCliffPath_)) btnCliff = t->gameObject();
    if (!btnEnd)
        if (auto* t = find(btnEndPath_)) btnEnd = t->gameObject();
}

void FunctionBlockItemView::HideIn() {
    if (auto* rt = block.Get()) rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 0);
    if (auto* go = btnCliff.Get()) go->SetActive(false);
}

void FunctionBlockItemView::PullOut() {
    if (auto* rt = block.Get()) rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, kPulledOutHeight);
    Engine::GameObject* end = btnEnd.Get();
    // Reads the ending button's own active flag at this moment, so set that button first; a
    // missing one counts as not shown.
    if (auto* go = btnCliff.Get()) go->SetActive(!(end && end->activeSelf()));
}

}  // namespace Norvane
