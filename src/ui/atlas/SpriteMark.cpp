/*
 * Registers the SpriteMark component type once under its type name and exposes its one string as a
 * template value.
 */
#include "ui/atlas/SpriteMark.h"

#include "engine/ComponentTypes.h"
#include "engine/Properties.h"

namespace Norvane {

void SpriteMark::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<SpriteMark>(kTypeName);
}

void SpriteMark::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("SpriteName", SpriteName); }

}  // namespace Norvane
