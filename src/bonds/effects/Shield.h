#pragma once
// An animated shield: two rings turn (Ring1 about its X axis, Ring2 about its Z axis,
// RotateSpeed degrees a second) and, after every ShieldOutShineTimeSpace seconds of rest, a scan
// line sweeps the shield body's own material ("_ScanningOffsetY" from 1 down past -0.6, eased
// by ShineSpeed x 0.002 a frame). Template values name the parts by path below the object:
// "ShieldBody" (with a MeshRenderer), "Ring1", "Ring2".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace Norvane {

class Shield : public Engine::Component {
public:
    static constexpr const char* TypeName = "Shield";
    static constexpr const char* kOffsetProperty = "_ScanningOffsetY";

    float RotateSpeed = 10;
    float ShieldOutShineTimeSpace = 2;
    int ShineSpeed = 5;
    float curTime = 0;
    bool isShine = false;
    float offsetY = 1;

    Engine::Material* shieldMat() const { return shieldMat_; }
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::string bodyPath_ = "ShieldBody", ring1Path_ = "Ring1", ring2Path_ = "Ring2";
    Engine::Ref<Engine::GameObject> ShieldBody, Ring1, Ring2;
    Engine::Material* shieldMat_ = nullptr;
};

}  // namespace Norvane
