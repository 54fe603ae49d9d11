/*
 * Finds the picture of a goal's character in the shared atlas: roleId 7 asks for icon 107, and
 * without an atlas the result is null.
 */
#include "player/TaskExtension.h"

#include "player/TaskCardModel.h"
#include "ui/atlas/AtlasManager.h"

namespace Norvane {

std::shared_ptr<const Engine::Sprite> TaskExtension::GetTaskCharacterIcon(const TaskCard& task) {
    AtlasManager* atlas = AtlasManager::Instance();
    return atlas ? atlas->GetIconById(task.roleId + 100) : nullptr;
}

}  // namespace Norvane
