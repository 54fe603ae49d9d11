#pragma once
// The 3D card (template "Prefabs/UI/Cards/Cards_3D"), which the showing screens instantiate:
// the modern face, the ancient face or the people face of the card's rarity, with its picture in
// the face material's texture slot ("_Back", "_Albedo" and "_NormalMap", "_MainTex"), the rare
// people card's 3D content, the star meshes with the reached or the missing star material, and
// for people cards the back text, level and star plates. `info` is none where the card is shown
// as drawn rather than owned: then the card shows level "1" and no reached star.
//
//   view->Init(*row, record);          // the detail screen
//   view->camera->SetTargetTexture(texture);
//   view->ReplayTopStar();             // after a star upgrade
//
// Parts by path below the view: Camera (camera), Light (light), card_parent and below it the
// faces now, ancient, people_1 .. people_3. The star materials are the view's own ("star_active",
// "star_deactive").
#include "engine/Component.h"

#include <memory>

namespace Engine {
class Camera;
class Light;
class Material;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace SprotoType {
class ArticleData;
}

namespace Norvane {

class Cards3dItemView;
struct ArticleAttr;

class Cards3dView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Cards3dView";
    static constexpr const char* kTemplate = "Prefabs/UI/Cards/Cards_3D";
    // Seconds of unscaled time before a replayed star takes the reached material again.
    static constexpr double kStarReplayDelay = 0.7;

    void Init(const ArticleAttr& data, std::shared_ptr<SprotoType::ArticleData> info);
    Cards3dItemView* GetCurrentCard() const { return active; }
    void ReplayTopStar();
    // Hides the view's own children "Camera" and "TX".
    void LotteryHideSomething();
    void SetStar(Engine::MeshRenderer* mesh, bool reached);

    Cards3dItemView* now = nullptr;
    Cards3dItemView* ancient = nullptr;
    Cards3dItemView* people_1 = nullptr;
    Cards3dItemView* people_2 = nullptr;
    Cards3dItemView* people_3 = nullptr;
    std::shared_ptr<Engine::Material> star_active;
    std::shared_ptr<Engine::Material> star_deactive;
    Engine::Camera* camera = nullptr;
    Engine::Light* light = nullptr;
    Engine::Transform* card_parent = nullptr;

    const ArticleAttr* data = nullptr;
    std::shared_ptr<SprotoType::ArticleData> info;
    Cards3dItemView* active = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    Cards3dItemView* InitCommon();
    Cards3dItemView* InitNow();
    Cards3dItemView* InitAncient();
    Cards3dItemView* InitPeople();
    Cards3dItemView* InitPeople_1();
    Cards3dItemView* InitPeople_2();
    Cards3dItemView* InitPeople_3();
    bool Reached(int star) const;
    bool bound_ = false;
};

}  // namespace Norvane
