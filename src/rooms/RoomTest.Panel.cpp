// The tuning panel's operations (the file name keeps it out of the test executables).
#include "rooms/RoomTest.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Text.h"
#include "rooms/PlayerDoor.h"

namespace Norvane {
namespace {

// Looks below self first and then from the scene root, so a child of this object wins over an
// object with the same path elsewhere. An empty path gives null, as does one found in neither
// place.
Engine::GameObject* Part(Engine::GameObject* self, const std::string& path) {
    if (path.empty()) return nullptr;
    if (Engine::GameObject* below = Engine::FindChild(self, path)) return below;
    return Engine::FindChild(self->transform()->root()->gameObject(), path);
}

template <class T>
T* PartOf(Engine::GameObject* self, const std::string& path) {
    Engine::GameObject* go = Part(self, path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// Only the path strings are handled here; Awake turns them into objects. The quoted names are the
// keys, so renaming one cuts the field off from its stored value.
void RoomTest::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("door", doorPath_);
    visitor.Field("QualityPanelObj", panelPath_);
    visitor.Field("QualityLevelText", qualityPath_);
    visitor.Field("LightText", lightTextPath_);
    visitor.Field("PostText", postPath_);
    visitor.Field("CharText", charTextPath_);
    visitor.Field("ShadowText", shadowPath_);
    visitor.Field("colorGradingText", gradingPath_);
    visitor.Field("vignetteText", vignettePath_);
    visitor.Field("bloomText", bloomPath_);
    visitor.Field("depthOfFieldText", depthPath_);
    visitor.Field("realTimeLight", lightPath_);
    visitor.Field("charr", charrPath_);
}

void RoomTest::Awake() {
    Engine::GameObject* self = gameObject();
    // Here and below, a reference that is already set is kept; the path serves only for an empty
    // one. A path that leads nowhere leaves the reference null, which the button handlers check
    // for.
    if (!door) door = PartOf<PlayerDoor>(self, doorPath_);
    if (!QualityPanelObj) QualityPanelObj = Part(self, panelPath_);
    const auto text = [self](Engine::Ref<Engine::Text>& slot, const std::string& path) {
        if (!slot) slot = PartOf<Engine::Text>(self, path);
    };
    text(QualityLevelText, qualityPath_);
    text(LightText, lightTextPath_);
    text(PostText, postPath_);
    text(CharText, charTextPath_);
    text(ShadowText, shadowPath_);
    text(colorGradingText, gradingPath_);
    text(vignetteText, vignettePath_);
    text(bloomText, bloomPath_);
    text(depthOfFieldText, depthPath_);
    if (!realTimeLight) realTimeLight = PartOf<Engine::Light>(self, lightPath_);
    if (!charr) charr = Part(self, charrPath_);
    // Comes after QualityLevelText is looked up, or the name would have no label to go to.
    ShowQualityLevel();
}

void RoomTest::ShowQualityLevel() {
    if (Engine::Text* t = QualityLevelText.Get()) t->SetText(Engine::QualitySettings::CurrentName());
}

void RoomTest::OnClickQualityBtn() {
    // activeSelf is the panel's own flag, so the toggle does not depend on whether its parents are
    // active.
    if (Engine::GameObject* panel = QualityPanelObj.Get()) panel->SetActive(!panel->activeSelf());
}

void RoomTest::LightSwitch() {
    Engine::Light* light = realTimeLight.Get();
    if (!light) return;
    light->SetEnabled(!light->enabled());
    if (Engine::Text* t = LightText.Get()) t->SetText(std::string("灯光") + (light->enabled() ? "On" : "Off"));
}

void RoomTest::ShadowSwitch() {
    Engine::Light* light = realTimeLight.Get();
    // With the light off, the shadows and their label stay as they are.
    if (!light || !light->enabled()) return;
    // Any kind of shadow switches to None and None switches to Soft, so a light that began with
    // another kind comes back as Soft.
    light->SetShadows(light->shadows() == Engine::LightShadows::None ? Engine::LightShadows::Soft
                                                                     : Engine::LightShadows::None);
    if (Engine::Text* t = ShadowText.Get())
        t->SetText(std::string("阴影") + (light->shadows() != Engine::LightShadows::None ? "On" : "Off"));
}

void RoomTest::IncreaseQualityLevel() {
    Engine::QualitySettings::IncreaseLevel();
    // The name is read back from the settings, so the label shows the level in force after the
    // step.
    ShowQualityLevel();
}

void RoomTest::DecreaseQualityLevel() {
    Engine::QualitySettings::DecreaseLevel();
    ShowQualityLevel();
}

}  // namespace Norvane
