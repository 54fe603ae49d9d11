/*
 * Finds the two edge markers of a row copy once in Awake and hands them out with the copy's
 * rectangle.
 */
#include "navigation/BannerPartView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void BannerPartView::RegisterType() {
    // A repeated call finds the type already known and adds nothing.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<BannerPartView>(kTypeName);
}

void BannerPartView::Awake() {
    left_ = PanelParts::Get<Engine::Transform>(gameObject(), "left");
    right_ = PanelParts::Get<Engine::Transform>(gameObject(), "right");
}

// Gives null if the object carries a plain Transform.
Engine::RectTransform* BannerPartView::rectTransform() const { return dynamic_cast<Engine::RectTransform*>(transform()); }
Engine::Transform* BannerPartView::left() const { return left_.Get(); }
Engine::Transform* BannerPartView::right() const { return right_.Get(); }

}  // namespace Norvane
