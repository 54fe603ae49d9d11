/*
 * Registers the component, reads its sprite list from the template and puts one drawn name on the
 * image.
 */
#include "ui/atlas/RandomImage.h"

#include "engine/ComponentTypes.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"

namespace Norvane {

void RandomImage::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<RandomImage>(kTypeName);
}

void RandomImage::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("lstImage", lstImage); }

void RandomImage::Start() {
    image_ = GetComponent<Engine::Image>();
    if (!image_ || lstImage.empty()) return;
    // The draw is used directly as an index, so three names must give 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(lstImage.size()));
    image_->SetSprite(lstImage[static_cast<std::size_t>(index)]);
}

}  // namespace Norvane
