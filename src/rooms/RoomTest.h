#pragma once
// A graphics tuning panel placed in a room scene: shows the quality level's name and switches
// the level, the real-time light and its shadows from the scene's buttons (the other switches
// do nothing).
// Template values (paths from this object, else from the scene root): door, QualityPanelObj,
// QualityLevelText, LightText, PostText, CharText, ShadowText, colorGradingText, vignetteText,
// bloomText, depthOfFieldText, realTimeLight, charr.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class Light;
class Text;
}  // namespace Engine

namespace Norvane {

class PlayerDoor;

class RoomTest : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.RoomTest";

    Engine::Ref<PlayerDoor> door;
    Engine::Ref<Engine::GameObject> QualityPanelObj;
    Engine::Ref<Engine::Text> QualityLevelText, LightText, PostText, CharText, ShadowText, colorGradingText,
        vignetteText, bloomText, depthOfFieldText;
    Engine::Ref<Engine::Light> realTimeLight;
    Engine::Ref<Engine::GameObject> charr;

    void OnClickQualityBtn();
    void LightSwitch();
    void ShadowSwitch();
    void IncreaseQualityLevel();
    void DecreaseQualityLevel();
    void PostSwitch() {}
    void CharSwitch() {}
    void ColorGradingSwitch() {}
    void VignetteSwitch() {}
    void BloomSwitch() {}
    void DepthFieldSwitch() {}

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void ShowQualityLevel();

    std::string doorPath_, panelPath_, qualityPath_, lightTextPath_, postPath_, charTextPath_, shadowPath_, gradingPath_,
        vignettePath_, bloomPath_, depthPath_, lightPath_, charrPath_;
};

}  // namespace Norvane
