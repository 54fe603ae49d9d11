/*
 * Keeps one shared list of the casters taking part, in starting order, and drops each on
 * destruction.
 */
#include "engine/ui/SceneRaycaster.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<SceneRaycaster*>& List() {
    static auto* list = new std::vector<SceneRaycaster*>();
    return *list;
}

}  // namespace

SceneRaycaster::~SceneRaycaster() { StopCasting(); }

const std::vector<SceneRaycaster*>& SceneRaycaster::Enabled() { return List(); }

void SceneRaycaster::StartCasting() {
    // Removing first prevents a double entry; a restarted caster moves to the end.
    StopCasting();
    List().push_back(this);
}

void SceneRaycaster::StopCasting() {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace Engine
