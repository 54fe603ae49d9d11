#pragma once
// A foreground picture that shows itself exactly while one of a set of objects is active (by
// its own active flag); the picture's enabled flag is written only when it changes.
//
// Template values (paths below this object): "image" (the picture), "objects" (the objects).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Norvane {

class MainParkFgController : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MainParkFgController";
    static void RegisterType();

    Engine::Ref<Engine::Image> image;
    std::vector<Engine::Ref<Engine::GameObject>> objects;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string imagePath_;
    std::vector<std::string> objectPaths_;
};

}  // namespace Norvane
