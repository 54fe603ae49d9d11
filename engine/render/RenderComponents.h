#pragma once

namespace Engine {

// Registers the component types of the render and platform folders by the names templates use:
// "Camera", "Light", "Collider", "PhysicsRaycaster", "PostProcessLayer", "PostProcessVolume", "SpriteRenderer",
// "MeshRenderer", "SpriteMask", "WebView", "ArSession". Safe to call more than once.
void RegisterRenderComponents();

}  // namespace Engine
