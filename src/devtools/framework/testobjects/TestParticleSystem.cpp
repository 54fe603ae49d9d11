/*
 * Records the position at the time of the call, so move the object first.
 */
#include "devtools/framework/testobjects/TestParticleSystem.h"

#include "engine/Transform.h"

namespace Norvane {

void TestParticleSystem::Emit(int count) { emissions_.push_back({transform()->position(), count}); }

}  // namespace Norvane
