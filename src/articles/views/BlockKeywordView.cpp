/*
 * Registers the component type under its name, at most once, and hands its tag kind to property
 * visitors.
 */
#include "articles/views/BlockKeywordView.h"

#include "engine/ComponentTypes.h"
#include "engine/Properties.h"

namespace Norvane {

void BlockKeywordView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<BlockKeywordView>(kTypeName);
}

void BlockKeywordView::VisitProperties(Engine::PropertyVisitor& v) { v.Enum("TagType", TagType); }

}  // namespace Norvane
