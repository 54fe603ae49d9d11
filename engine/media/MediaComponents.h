#pragma once
// Registration of the media component types (audio, animators, timelines, skeletons) in the
// component registry; called once by the engine's list of built-in components.
namespace Engine {

void RegisterMediaComponents();

}  // namespace Engine
