#include "cards/CardsFeature.h"

#include "cards/collection/Cards2dItemView.h"
#include "cards/collection/ExpBarController.h"

#include "engine/ComponentTypes.h"

namespace Norvane {
namespace {

template <class T>
void AddType(const char* name) {
    if (!Engine::ComponentTypes::Has(name)) Engine::ComponentTypes::Add<T>(name);
}

}  // namespace

void CardsFeature::Install() {
    AddType<Cards2dItemView>(Cards2dItemView::TypeName);
    AddType<ExpBarController>(ExpBarController::TypeName);
}

}  // namespace Norvane
