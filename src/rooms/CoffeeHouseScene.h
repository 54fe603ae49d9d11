#pragma once
// The coffee-house scene's controller: the scene's handle for the coffee-house screen while the
// scene is loaded (Instance, cleared when it goes). When created it switches both places off
// (the screen shows them), makes each place's button post OnSceneButtonClick with the place's
// event name ("DrinkCoffee", "CoffeeMusic") and puts the black fading picture on sort order 5,
// switched off. Template values (paths from this object, else from the scene root):
// coffeeMusicBtn, drinkCoffeeBtn (objects with a CommonSceneButton), blackFadeOut (an Image on
// its own canvas). The places come before this object in the scene, so they are awake first.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Image;
}

namespace Norvane {

class CommonSceneButton;

class CoffeeHouseScene : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.CoffeeHouseScene";
    static constexpr int kFadeSortingOrder = 5;

    static CoffeeHouseScene* Instance();

    Engine::Ref<CommonSceneButton> CoffeeMusicBtn;
    Engine::Ref<CommonSceneButton> DrinkCoffeeBtn;
    Engine::Ref<Engine::Image> BlackFadeOut;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string musicPath_, drinkPath_, fadePath_;
};

}  // namespace Norvane
