#pragma once
// The behaviour of the first scene: on a cold start with the advice switch on it shows the
// health advice (fade in 1 s, hold 2 s, fade out 1 s); then it puts a random login background on
// screen and opens the login screen on Level1. After a restart ("isReload" set) the advice is
// skipped.
#include "engine/Component.h"

#include <functional>
#include <string>

namespace Norvane {

class SplashView : public Engine::Component {
public:
    bool adviceShown = false;   // the advice ran
    // The picture shown behind the login screen: a random login-background row pictured through
    // TexIconNames::PicName ("Textures/Texture/SpdsBG/<picName>"); empty when there is none.
    std::string background;
    float adviceAlpha = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine ShowAdvice();
    void ShowLogin();
};

}  // namespace Norvane
