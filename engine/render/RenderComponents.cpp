/*
 * Binds component names to C++ types in ComponentTypes, so that a template or a call to
 * ComponentTypes::Create can make a component from its name alone. It has to run before such a
 * name is looked up.
 */
#include "engine/render/RenderComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/platform/ArSession.h"
#include "engine/platform/WebView.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PhysicsRaycaster.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

template <class T>
std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
}

}  // namespace

void RegisterRenderComponents() {
    // The string is the lookup key, independent of the class name; changing one breaks the
    // templates that use it. A new component type needs its own line here.
    ComponentTypes::Add<Camera>("Camera");
    ComponentTypes::Add<Light>("Light");
    ComponentTypes::Add<Collider>("Collider");
    ComponentTypes::Add<PhysicsRaycaster>("PhysicsRaycaster");
    ComponentTypes::Add<PostProcessLayer>("PostProcessLayer");
    ComponentTypes::Add<PostProcessVolume>("PostProcessVolume");
    ComponentTypes::Add<SpriteRenderer>("SpriteRenderer");
    ComponentTypes::Add<MeshRenderer>("MeshRenderer");
    ComponentTypes::Add<SpriteMask>("SpriteMask");
    ComponentTypes::Add<WebView>("WebView");
    ComponentTypes::Add<ArSession>("ArSession");
}

}  // namespace Engine
