#pragma once
// Pictures of a goal card.
#include <memory>

namespace Engine {
struct Sprite;
}

namespace Norvane {

struct TaskCard;

class TaskExtension {
public:
    // The mark of the task's character: the sprite of icon id roleId + 100, or none.
    static std::shared_ptr<const Engine::Sprite> GetTaskCharacterIcon(const TaskCard& task);
};

}  // namespace Norvane
