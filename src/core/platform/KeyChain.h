#pragma once
// An empty holder of the platform bridge; secrets go to the protected store (ProtectedStorage).
namespace Norvane {

class KeyChain {};

}  // namespace Norvane
