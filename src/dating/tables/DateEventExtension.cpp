#include "dating/tables/DateEventExtension.h"

#include "dating/DatingHooks.h"
#include "dating/tables/DateEventModel.h"

namespace Norvane {

std::string DateEventExtension::GetPosName(const DateEvent& dateEvent) { return DatingHooks::PlaceName(dateEvent.pos); }

}  // namespace Norvane
