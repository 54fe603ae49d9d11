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
    // The picture of a random login-background row ("Textures/Texture/SpdsBG/<picName>"); empty
    // when there is none. Unset, a random row of the login-background table is pictured through
    // LoginHooks::texIconPicName.
    static void SetBackgroundSource(std::function<std::string()> source);

    bool adviceShown = false;   // the advice ran
    std::string background;     // the picture shown behind the login screen
    float adviceAlpha = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine ShowAdvice();
    void ShowLogin();
};

}  // namespace Norvane
