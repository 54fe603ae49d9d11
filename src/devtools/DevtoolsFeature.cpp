#include "devtools/DevtoolsFeature.h"

#include "devtools/framework/testobjects/ControlParticlesSpawner.h"
#include "devtools/framework/testobjects/ShooterController.h"
#include "devtools/framework/testobjects/SimpleProjectileSphere.h"
#include "devtools/framework/testobjects/TestParticleSystem.h"
#include "devtools/framework/testobjects/TestRigidbody.h"
#include "engine/ComponentTypes.h"

namespace Norvane {

void DevtoolsFeature::Install() {
    // The shooting test scene.
    Engine::ComponentTypes::Add<ShooterController>("ShooterController");
    Engine::ComponentTypes::Add<SimpleProjectileSphere>("SimpleProjectileSphere");
    Engine::ComponentTypes::Add<ControlParticlesSpawner>("ControlParticlesSpawner");
    Engine::ComponentTypes::Add<TestRigidbody>("TestRigidbody");
    Engine::ComponentTypes::Add<TestParticleSystem>("TestParticleSystem");
}

}  // namespace Norvane
