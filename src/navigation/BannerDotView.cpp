/*
 * Looks the dot's image up once in Awake and keeps the reference, so later reads need no search.
 */
#include "navigation/BannerDotView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void BannerDotView::RegisterType() {
    // The check lets registration run repeatedly without adding the type twice.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<BannerDotView>(kTypeName);
}

void BannerDotView::Awake() { current_ = PanelParts::Get<Engine::Image>(gameObject(), "current"); }

Engine::Image* BannerDotView::current() const { return current_.Get(); }

}  // namespace Norvane
