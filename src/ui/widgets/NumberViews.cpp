// ChineseNumberView, ImageNumberView and ProcessView.
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ChineseNumberView.h"
#include "ui/widgets/ImageNumberView.h"
#include "ui/widgets/ProcessView.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <cmath>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(ChineseNumberView, "Norvane.ChineseNumberView")
ENGINE_REGISTER_COMPONENT_AS(ImageNumberView, "Norvane.ImageNumberView")
ENGINE_REGISTER_COMPONENT_AS(ProcessView, "Norvane.ProcessView")

void ChineseNumberView::SetNum(int num) {
    // The list is indexed from zero while its signs start at one, so numSprites[0] stands for 1
    // and numSprites[9] for ten. An index outside the list yields an empty string instead of
    // reading past the vector.
    auto sprite = [this](int i) { return i >= 0 && i < static_cast<int>(numSprites.size()) ? numSprites[static_cast<std::size_t>(i)] : std::string(); };
    if (Engine::Image* t = ten.Get()) {
        t->gameObject()->SetActive(num > 9);
        if (num > 9) {
            t->SetSprite(sprite(9));
            t->SetNativeSize();
        }
    }
    // The units sign is hidden when there is nothing to add to the ten: 12 shows the ten sign and
    // numSprites[1], while 10 shows the ten sign alone. Zero and negative numbers hide both
    // images.
    if (Engine::Image* s = single.Get()) {
        int units = num % 10;
        bool show = num > 0 && units != 0;
        s->gameObject()->SetActive(show);
        if (show) {
            s->SetSprite(sprite(units - 1));
            s->SetNativeSize();
        }
    }
}

void ChineseNumberView::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("numSprites", numSprites); }

void ImageNumberView::SetNumber(int val) {
    // Each decimal digit indexes the list directly, so fewer than ten sprites leaves the view as
    // it was.
    if (numbers.size() < 10) return;
    // Clamping keeps the minus sign out of the digit string, where '-' minus '0' would give a
    // negative index.
    if (val < 0) val = 0;
    std::string digits = std::to_string(val);
    // One cell per digit, most significant first: 305 makes three cells with sprites 3, 0 and 5.
    UIRows::FillGroupView<Engine::Image>(temple.Get(), static_cast<int>(digits.size()), [&](int i, Engine::Image* img) {
        img->SetSprite(numbers[static_cast<std::size_t>(digits[static_cast<std::size_t>(i)] - '0')]);
    });
}

void ImageNumberView::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("numbers", numbers); }

// Looks up by name only the parts that are still unset, so a reference assigned earlier is kept. A
// part that is not found stays null, and Fill and Init skip it.
void ProcessView::Awake() {
    Engine::GameObject* root = gameObject();
    auto part = [root](const char* name) { return PanelParts::Find<Engine::GameObject>(root, name); };
    if (!val)
        if (Engine::GameObject* go = part("val")) val = go->GetComponent<Engine::RectTransform>();
    if (!mask)
        if (Engine::GameObject* go = part("mask")) mask = go->GetComponent<Engine::RectTransform>();
    if (!label)
        if (Engine::GameObject* go = part("label")) label = go->GetComponent<Engine::Text>();
    if (!process)
        if (Engine::GameObject* go = part("process")) process = go->GetComponent<Engine::Text>();
}

void ProcessView::Fill(float ratio) {
    // Only the y scale changes, so the bar fills vertically, and the ratio is used as passed.
    if (Engine::RectTransform* m = mask.Get()) m->SetLocalScale({1, ratio, 1});
    if (val && mask) val->SetParent(mask.Get(), true);
}

void ProcessView::Init(const std::string& name, float value) {
    if (Engine::Text* l = label.Get()) l->SetText(name);
    // Rounding down keeps an unfinished bar from reading as complete: 0.999 shows 99%, and the
    // done text starts at exactly 1.
    if (Engine::Text* p = process.Get())
        p->SetText(value >= 1 ? std::string(kDone) : std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
    Fill(value);
}

void ProcessView::Init(const std::string& name, int cur, int max) {
    if (Engine::Text* l = label.Get()) l->SetText(name);
    if (Engine::Text* p = process.Get())
        p->SetText(cur == max ? std::string(kDone) : std::to_string(cur) + "/" + std::to_string(max));
    // A maximum of 0 has no ratio: the bar is full when the count is complete, else empty.
    float ratio = max != 0 ? static_cast<float>(cur) / static_cast<float>(max) : (cur == max ? 1.0f : 0.0f);
    Fill(ratio);
}

}  // namespace Norvane
