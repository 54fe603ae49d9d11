#include "story/eds/DialogueLoading.h"

#include "core/util/RandomHelper.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvane {

namespace {
template <class T>
T* Part(Engine::Transform* root, const std::string& path) {
    if (path.empty()) return nullptr;
    Engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void DialogueLoading::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("loadingSlider", sliderPath_);
    v.Field("loadingText1", text1Path_);
    v.Field("loadingText2", text2Path_);
}

void DialogueLoading::Awake() {
    if (!loadingSlider) loadingSlider = Part<Engine::Slider>(transform(), sliderPath_);
    if (!loadingText1) loadingText1 = Part<Engine::Text>(transform(), text1Path_);
    if (!loadingText2) loadingText2 = Part<Engine::Text>(transform(), text2Path_);
}

void DialogueLoading::Start() {
    for (int id = kFirstQuote; id <= kLastQuote; ++id)
        if (const OneWordInfo* row = OneWordInfoModel::Instance().GetOneWordInfoById(id)) loadingDesc.push_back(*row);
    if (loadingDesc.empty()) return;
    const OneWordInfo info = RandomHelper::GetRandom(loadingDesc);
    if (Engine::Text* t = loadingText1.Get()) t->SetText(info.content);
    if (Engine::Text* t = loadingText2.Get()) t->SetText("——" + info.author);
}

void DialogueLoading::OnProgressChanged(float progress) {
    if (Engine::Slider* s = loadingSlider.Get()) s->SetValue(progress);
}

}  // namespace Norvane
