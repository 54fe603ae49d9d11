/*
 * Answers blur captures with an empty texture one frame later and keeps the blur parameters equal
 * across instances. Start copies an instance's parameters into the static values and Update copies
 * them back, so the instance that starts last sets them for all that update.
 */
#include "ui/screen/RapidBlurEffect.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(RapidBlurEffect, "RapidBlurEffect")

namespace {
const bool g_reset = Engine::StaticState::Register([] {
    RapidBlurEffect::ChangeValue = 0;
    RapidBlurEffect::ChangeValue2 = 0;
    RapidBlurEffect::ChangeValue3 = 0;
});
}  // namespace

void RapidBlurEffect::Start() {
    ChangeValue = DownSampleNum;
    ChangeValue2 = BlurSpreadSize;
    ChangeValue3 = BlurIterations;
}

void RapidBlurEffect::Update() {
    // A value written straight to an instance field is lost here; changes have to go through the
    // static ones.
    DownSampleNum = ChangeValue;
    BlurSpreadSize = ChangeValue2;
    BlurIterations = ChangeValue3;
}

void RapidBlurEffect::GetTexture(TextureCallback callback) { StartCoroutine(Capture(std::move(callback))); }

Engine::Routine RapidBlurEffect::Capture(TextureCallback callback) {
    SetEnabled(true);
    gotit = false;
    tempTexture.reset();
    co_await Engine::NextFrame();
    // No frame is rendered here, so the capture never fills tempTexture: answer with none.
    gotit = true;
    // Switched off before the callback runs, so a callback that asks for another capture does not
    // have its effect switched off again by this one.
    SetEnabled(false);
    Engine::Log::Debug("blur capture: {}", kNoTexture);
    if (callback) callback(tempTexture);
}

void RapidBlurEffect::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("ShaderName", ShaderName);
    visitor.Field("DownSampleNum", DownSampleNum);
    visitor.Field("BlurSpreadSize", BlurSpreadSize);
    visitor.Field("BlurIterations", BlurIterations);
}

}  // namespace Norvane
