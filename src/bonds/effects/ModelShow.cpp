/*
 * Lends a camera its own render texture for the life of the component and points a raw image at it
 * by name. Awake resolves both parts and connects them; OnDestroy undoes the camera's side before
 * the texture is released.
 */
#include "bonds/effects/ModelShow.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

// Names must match exactly, case included. Anything else, such as "depth" or an empty string,
// gives ARGB32.
Engine::RenderTextureFormat FormatByName(const std::string& name) {
    using F = Engine::RenderTextureFormat;
    if (name == "Depth") return F::Depth;
    if (name == "ARGBHalf") return F::ARGBHalf;
    if (name == "Default") return F::Default;
    if (name == "RGB565") return F::RGB565;
    if (name == "ARGB4444") return F::ARGB4444;
    if (name == "R8") return F::R8;
    return F::ARGB32;
}

}  // namespace

std::string ModelShow::textureName() const { return std::string(TypeName) + "_" + gameObject()->name(); }

void ModelShow::Awake() {
    // A part that is already set wins; the path is used only for an empty reference.
    if (!modelCamera) modelCamera = PanelParts::Find<Engine::Camera>(this, cameraPath_);
    if (!rawImage) rawImage = PanelParts::Find<Engine::RawImage>(this, imagePath_);
    rt = std::make_shared<Engine::RenderTexture>(rtWidth, rtHeight, rtDepth, FormatByName(rtFormat));
    rt->Create();
    if (Engine::RawImage* image = rawImage.Get()) image->SetTexture(textureName());
    if (Engine::Camera* camera = modelCamera.Get()) camera->SetTargetTexture(rt);
}

void ModelShow::OnDestroy() {
    // Detached only while it still renders into this texture, so a target set by other code since
    // then stays in place.
    if (Engine::Camera* camera = modelCamera.Get())
        if (camera->targetTexture() == rt) camera->SetTargetTexture(nullptr);
    if (rt) rt->Release();
    rt.reset();
}

void ModelShow::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("modelCamera", cameraPath_);
    v.Field("rawImage", imagePath_);
    v.Field("rtWidth", rtWidth);
    v.Field("rtHeight", rtHeight);
    v.Field("rtDepth", rtDepth);
    v.Field("rtFormat", rtFormat);
}

}  // namespace Norvane
