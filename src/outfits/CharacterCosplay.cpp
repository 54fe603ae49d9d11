/*
 * Registers the component and runs its start-up: Awake fetches the FashionProxy, then Start
 * launches yieldLoad, which ends at once.
 */
#include "outfits/CharacterCosplay.h"

#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/render/Renderer.h"
#include "outfits/FashionProxy.h"

namespace Norvane {

void CharacterCosplay::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CharacterCosplay>(kTypeName);
}

void CharacterCosplay::Awake() { fashionProxy = ProxyManager::GetProxy<FashionProxy>(); }

void CharacterCosplay::Start() { StartCoroutine(yieldLoad()); }

// The co_return is what makes this empty body a coroutine.
Engine::Routine CharacterCosplay::yieldLoad() { co_return; }

}  // namespace Norvane
