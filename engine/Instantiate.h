#pragma once
// Making objects from templates and copies of live objects.
//
//   GameObject* panel = Instantiate(*Resources::LoadTemplate("Blueprints/UI/MailPanel"), layerRoot);
//   GameObject* copy = Instantiate(*item, list);   // a deep copy: components, values, children
//
// The new root is named after the original with "(Clone)" appended, and goes under `parent` or,
// without one, into the active scene. A copy is made by reading every component's values with
// VisitProperties and writing them into fresh components of the same registered types, so a
// component of a type that is not registered (ComponentTypes) is not copied (logged once).
#include "engine/Resources.h"

#include <string_view>

namespace Engine {

class GameObject;
class Scene;
class Template;

GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& original, Scene& scene);
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// The template at the resource path (see Resources::LoadTemplate), built under `parent`;
// nullptr when there is no such template.
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr,
                        ContentRoots roots = ContentRoots::BuiltIn);

}  // namespace Engine
