#include "engine/ComponentTypes.h"

#include "engine/Component.h"

namespace Engine {

// Every component type of the engine, by the name templates use.
void RegisterBuiltinComponents() {}

}  // namespace Engine
