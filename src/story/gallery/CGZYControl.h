#pragma once
// The scene "CG_zy" after the first viewing of the opening CG: its timeline's send-text clips
// show and hide the caption (ShowText), and its end ("Norvane.CGZYControl.EndPlay") reports the
// opening guide's step (guide 100, action 10001) and goes on to the main scene: the opening
// music, "Main" in place of "CG_zy", PClientLoaded and the client's OnClientLoaded. A refused report (the connection shows the
// error) goes on all the same, so a new player is never left in this scene.
//
// Template values (paths below the object): "Panel", "showText".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/timeline/IShowTextTarget.h"

#include <string>

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class CGZYControl : public Engine::Component, public IShowTextTarget {
public:
    static constexpr const char* TypeName = "Norvane.CGZYControl";
    static constexpr int kGuide = 100, kGuideAction = 10001;
    static constexpr int kMainMusic = 1001;

    Engine::Ref<Engine::RectTransform> Panel;
    Engine::Ref<Engine::Text> showText;

    void ShowText(int id, bool value) override;
    void EndPlay();

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    static void GoToMain();
    bool ended_ = false;
    std::string panelPath_ = "Panel", showTextPath_ = "Panel/showText";
};

}  // namespace Norvane
