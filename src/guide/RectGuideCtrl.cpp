/*
 * Places the spotlight's hole over Target, sizes it and closes it in through the material's
 * values. Play runs InitData, which measures the target and the canvas, stores the half sizes and
 * makes the decal; PlayShrinkAnim then moves the stored current sizes towards the target sizes,
 * one step a call. InitData therefore has to come first, and it does nothing until both a target
 * and a material are set.
 */
#include "guide/RectGuideCtrl.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/atlas/AtlasManager.h"

#include <cctype>
#include <limits>

namespace Norvane {
namespace {

// Compares without regard to case, so "com" matches "Com". The casts keep tolower away from
// negative char values, for which it is undefined.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The one plain white picture of the decals.
const std::shared_ptr<Engine::Texture>& WhiteTexture() {
    // Built at the first call and shared by all controls from then on, so a change to it would
    // show in each of them. The 16 colours fill the 4 x 4 pixels.
    static const std::shared_ptr<Engine::Texture> white = [] {
        auto t = std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32, false);
        t->SetName("white");
        t->SetPixels(std::vector<Engine::Color>(16, Engine::Color::white()));
        t->Apply(false);
        return std::shared_ptr<Engine::Texture>(t);
    }();
    return white;
}

}  // namespace

const std::array<std::string, 2> RectGuideCtrl::readableTexture{"Com", "Main"};

void RectGuideCtrl::SetMatShader() { mShaderName = "UI/Guide/RectGuide"; }

void RectGuideCtrl::Play() { InitData(); }

void RectGuideCtrl::InitData() {
    Engine::RectTransform* target = Target.Get();
    if (!target || !mMaterial) return;
    Engine::Canvas* canvas = mCanvas.Get();
    _corners = target->GetWorldCorners();
    const Engine::Vector2 bl = World2CanvasPos(canvas, _corners[0]);
    const Engine::Vector2 tl = World2CanvasPos(canvas, _corners[1]);
    const Engine::Vector2 br = World2CanvasPos(canvas, _corners[3]);
    // Half the length of the bottom edge: corners 100 canvas units apart give 50. The left edge
    // gives the half height in the same way.
    mTargetOffsetX = Engine::Vector2::Distance(bl, br) * 0.5f;
    mTargetOffsetY = Engine::Vector2::Distance(bl, tl) * 0.5f;
    // Takes x from the bottom edge and y from the left edge, which gives the middle of an
    // unrotated rectangle.
    const Engine::Vector3 mid{_corners[0].x + (_corners[3].x - _corners[0].x) * 0.5f,
                              _corners[0].y + (_corners[1].y - _corners[0].y) * 0.5f, 0};
    const Engine::Vector2 centre = World2CanvasPos(canvas, mid);
    mMaterial->SetVector("_Center", {centre.x, centre.y, 0, 0});
    if (auto* canvasRect = canvas ? dynamic_cast<Engine::RectTransform*>(canvas->transform()) : nullptr) {
        // From here _corners holds the canvas's corners; the target's are no longer needed.
        _corners = canvasRect->GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            const float d = Engine::Vector2::Distance(World2CanvasPos(canvas, _corners[static_cast<std::size_t>(i)]), centre);
            // Corners 0 and 2 raise the X size, 1 and 3 the Y size, and neither is ever lowered
            // here. With the hole in the middle of an 800 x 600 canvas each corner is 500 away, so
            // both sizes become at least 500.
            float& current = i % 2 == 0 ? mCurrentOffsetX : mCurrentOffsetY;
            if (d > current) current = d;
        }
    }
    mMaterial->SetFloat("_SliderX", ShowAnim ? mCurrentOffsetX : mTargetOffsetX);
    mMaterial->SetFloat("_SliderY", ShowAnim ? mCurrentOffsetY : mTargetOffsetY);
    decal_ = MakeDecal();
    mMaterial->SetTexture("_DecalTex", decal_);
}

void RectGuideCtrl::PlayShrinkAnim() {
    if (!ShowAnim || !mMaterial) return;
    const float inf = std::numeric_limits<float>::infinity();
    const float dt = Engine::Time::deltaTime();
    // The infinite limit leaves the speed uncapped. The velocity member carries the motion from
    // one call to the next, so it must outlive the call.
    const float x = Engine::Mathf::SmoothDamp(mCurrentOffsetX, mTargetOffsetX, shrinkVelocityX, ShrinkTime, inf, dt);
    // Once a step no longer changes the value noticeably, the material is left alone. Each axis
    // settles on its own.
    if (!Engine::Mathf::Approximately(x, mCurrentOffsetX)) {
        mCurrentOffsetX = x;
        mMaterial->SetFloat("_SliderX", x);
    }
    const float y = Engine::Mathf::SmoothDamp(mCurrentOffsetY, mTargetOffsetY, shrinkVelocityY, ShrinkTime, inf, dt);
    if (!Engine::Mathf::Approximately(y, mCurrentOffsetY)) {
        mCurrentOffsetY = y;
        mMaterial->SetFloat("_SliderY", y);
    }
}

// Falls back on the shared white texture unless the target shows a simple image whose sprite is
// known, lies in a readable atlas and has a usable size.
std::shared_ptr<Engine::Texture> RectGuideCtrl::MakeDecal() const {
    Engine::RectTransform* target = Target.Get();
    auto* image = target ? target->gameObject()->GetComponent<Engine::Image>() : nullptr;
    if (!image || image->sprite().empty() || image->type() != Engine::Image::Type::Simple) return WhiteTexture();
    AtlasManager* atlases = AtlasManager::Instance();
    auto sprite = atlases ? atlases->GetIconByName(image->sprite()) : nullptr;
    if (!sprite) return WhiteTexture();
    bool readable = false;
    for (const std::string& name : readableTexture) readable = readable || SameName(name, sprite->atlas);
    // The image's own sprite size stands in when the atlas gives none. The casts cut off
    // fractions, so a side below 1 becomes 0 and ends in the white texture.
    const Engine::Vector2 size = sprite->size.x > 0 && sprite->size.y > 0 ? sprite->size : image->spriteSize();
    const auto width = static_cast<int>(size.x);
    const auto height = static_cast<int>(size.y);
    if (!readable || width <= 0 || height <= 0) return WhiteTexture();
    auto decal = std::make_shared<Engine::Texture2D>(width, height);
    decal->SetName(sprite->name);
    // The sprite's own picture, where the content has one, is copied in.
    if (auto png = sprite->path.empty() ? std::nullopt : Engine::Resources::LoadBytes(sprite->path + ".png")) {
        Engine::Texture2D source(1, 1);
        // Pixels are copied one to one, without scaling. If the picture is absent or cannot be
        // decoded, the new texture is still returned, just without the copy.
        if (source.LoadImage(std::string_view(*png)))
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) decal->SetPixel(x, y, source.GetPixel(x, y));
    }
    decal->SetWrapMode(Engine::TextureWrapMode::Clamp);
    decal->SetFilterMode(Engine::FilterMode::Bilinear);
    decal->Apply();
    return decal;
}

}  // namespace Norvane
