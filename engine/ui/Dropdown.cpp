/*
 * Keeps the chosen index within the options, mirrors the choice in the caption, and builds the
 * open list out of ordinary UI objects. Show makes the blocker under the root canvas and the list
 * under the dropdown; their buttons call back into Hide and SetValue. list_ and blocker_ refer to
 * what is open, and IsExpanded depends on list_ alone, so Hide must clear both.
 */
#include "engine/ui/Dropdown.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {
namespace {
// The list's canvas uses this order and the blocker's one less, which puts the rows above the
// blocker and the blocker above canvases of lower order on the same sorting layer.
constexpr int kListOrder = 30000;

// Adds the RectTransform at once, because Show casts the new object's transform to that type.
GameObject* MakeRect(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    if (go) go->AddComponent<RectTransform>();
    return go;
}
}  // namespace

int Dropdown::Clamped(int v) const {
    // std::clamp needs an upper bound that is not below the lower one, and an empty list would
    // make it -1. With three options 7 becomes 2 and -1 becomes 0.
    if (options_.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int v, bool notify) {
    int next = Clamped(v);
    // Compared after clamping: asking for 9 when the last of three options is already chosen
    // changes nothing and raises no event.
    if (next == value_) {
        RefreshShownValue();
        return;
    }
    // Stored before the event runs, so a listener that reads value() sees the new choice.
    value_ = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // A shorter list may move the index; this happens without onValueChanged.
    value_ = Clamped(value_);
    RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    // Appending cannot push value_ out of range, so no clamping is needed. The caption may still
    // change if the list was empty.
    for (const auto& t : texts) options_.push_back({t, {}});
    RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

Text* Dropdown::captionText() const { return captionText_.Get(); }
void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}
Image* Dropdown::captionImage() const { return captionImage_.Get(); }
void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Null when there are no options, which empties the caption below.
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
    if (Text* t = captionText_.Get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(o ? o->image : std::string());
        // An option without a sprite turns the image off.
        i->SetEnabled(o && !o->image.empty());
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || !gameObject()) return;
    Canvas* canvas = Canvas::Of(gameObject());
    // Without a canvas there is no blocker, but the list is still built.
    GameObject* root = canvas ? canvas->rootCanvas()->gameObject() : nullptr;

    if (root) {
        GameObject* blocker = MakeRect("Blocker", root);
        auto* brt = dynamic_cast<RectTransform*>(blocker->transform());
        brt->SetAnchors({0, 0}, {1, 1});
        brt->SetSizeDelta({0, 0});
        brt->SetAnchoredPosition({0, 0});
        auto* bc = blocker->AddComponent<Canvas>();
        bc->SetOverrideSorting(true);
        bc->SetSortingOrder(kListOrder - 1);
        // Invisible, but it gives the pointer something to hit across the whole canvas.
        blocker->AddComponent<Image>()->SetColor(Color::clear());
        // The blocker is not a child of the dropdown and may outlive it, so the listener holds a
        // Ref and looks it up on each click.
        Ref<Dropdown> me = this;
        blocker->AddComponent<Button>()->onClick.AddListener([me] {
            if (auto* d = me.Get()) d->Hide();
        });
        blocker_ = blocker;
    }

    GameObject* list = MakeRect("Dropdown List", gameObject());
    auto* lrt = dynamic_cast<RectTransform*>(list->transform());
    // Three options at the default 40 make a list 120 high.
    float height = itemHeight_ * static_cast<float>(options_.size());
    // Anchored to the dropdown's bottom edge with the pivot at the top, the list hangs below it at
    // the same width.
    lrt->SetAnchors({0, 0}, {1, 0});
    lrt->SetPivot({0.5f, 1});
    lrt->SetSizeDelta({0, height});
    lrt->SetAnchoredPosition({0, 0});
    auto* lc = list->AddComponent<Canvas>();
    lc->SetOverrideSorting(true);
    lc->SetSortingOrder(kListOrder);
    list->AddComponent<Image>();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = MakeRect("Item " + std::to_string(i) + ": " + options_[i].text, list);
        auto* irt = dynamic_cast<RectTransform*>(item->transform());
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        irt->SetSizeDelta({0, itemHeight_});
        // Rows are stacked downward from the top: at height 40 the third row, i = 2, sits at -80.
        irt->SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        item->AddComponent<Image>();
        Ref<Dropdown> me = this;
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([me, index] {
            if (auto* d = me.Get()) {
                // Closed first, so listeners of onValueChanged find the list closed and may open
                // it again.
                d->Hide();
                d->SetValue(index);
            }
        });
        GameObject* label = MakeRect("Item Label", item);
        auto* trt = dynamic_cast<RectTransform*>(label->transform());
        trt->SetAnchors({0, 0}, {1, 1});
        trt->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i].text);
        // The label covers its row; as a raycast target it would be hit in place of the row.
        text->SetRaycastTarget(false);
    }
    list_ = list;
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Destroy(l);
    if (GameObject* b = blocker_.Get()) Destroy(b);
    // Cleared here so IsExpanded is false at once, whenever Destroy takes effect.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left && IsInteractable()) Show();
}
void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }
void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, so it would stay behind if the dropdown were
    // disabled with its list open.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::VisitProperties(PropertyVisitor& v) {
    VisitSelectable(v);
    // The options are stored as two parallel lists, filled from the present options so that
    // writing and reading share the calls below.
    std::vector<std::string> texts, images;
    for (const auto& o : options_) {
        texts.push_back(o.text);
        images.push_back(o.image);
    }
    v.Field("options", texts);
    v.Field("optionImages", images);
    v.Field("value", value_);
    v.Field("itemHeight", itemHeight_);
    if (v.reading()) {
        options_.clear();
        // The image list may be shorter than the texts; options past its end get no sprite name.
        for (std::size_t i = 0; i < texts.size(); ++i) options_.push_back({texts[i], i < images.size() ? images[i] : ""});
    }
}

void Dropdown::OnPropertiesChanged() {
    // The index read may not suit the options read with it, so it is clamped once both are in
    // place, without an event.
    value_ = Clamped(value_);
    RefreshShownValue();
}

}  // namespace Engine
