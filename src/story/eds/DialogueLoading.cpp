/*
 * Fills the loading overlay in two steps: Awake turns the template paths into parts, and Start,
 * which runs after it, writes a quotation into them. A missing part is skipped.
 */
#include "story/eds/DialogueLoading.h"

#include "core/util/RandomHelper.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void DialogueLoading::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("loadingSlider", sliderPath_);
    v.Field("loadingText1", text1Path_);
    v.Field("loadingText2", text2Path_);
}

void DialogueLoading::Awake() {
    // A path left empty names no part.
    if (!loadingSlider && !sliderPath_.empty()) loadingSlider = PanelParts::Find<Engine::Slider>(this, sliderPath_);
    // A label that is already assigned is kept, and its path is then not used.
    if (!loadingText1 && !text1Path_.empty()) loadingText1 = PanelParts::Find<Engine::Text>(this, text1Path_);
    if (!loadingText2 && !text2Path_.empty()) loadingText2 = PanelParts::Find<Engine::Text>(this, text2Path_);
}

void DialogueLoading::Start() {
    // Both ends are included and each row is copied into the list. If row 2 is missing, the list
    // holds four rows and the pick is made among those.
    for (int id = kFirstQuote; id <= kLastQuote; ++id)
        if (const OneWordInfo* row = OneWordInfoModel::Instance().GetOneWordInfoById(id)) loadingDesc.push_back(*row);
    // Leaves before the pick, which needs at least one entry.
    if (loadingDesc.empty()) return;
    const OneWordInfo info = RandomHelper::GetRandom(loadingDesc);
    if (Engine::Text* t = loadingText1.Get()) t->SetText(info.content);
    if (Engine::Text* t = loadingText2.Get()) t->SetText("——" + info.author);
}

void DialogueLoading::OnProgressChanged(float progress) {
    if (Engine::Slider* s = loadingSlider.Get()) s->SetValue(progress);
}

}  // namespace Norvane
