/*
 * Fills one titled group with text entries copied from a template and reveals them later. Init
 * sets the title for a kind and empties the list of known texts, UpdateEvents adds transparent
 * copies for new texts, and then ShowEffect fades them in or FinishEvents shows them at once. The
 * entries aren't stored: Entries collects them from the template's siblings, and an entry's alpha
 * tells whether it has been shown.
 */
#include "articles/reader/DreamSideBarGroupView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIChildren.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

void DreamSideBarGroupView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<DreamSideBarGroupView>(kTypeName);
}

const char* DreamSideBarGroupView::TypeName(int type) {
    switch (type) {
        case 0: return "图片";
        case 2: return "线索";
        case 7: return "话题";
        case 8: return "笔记";
        default: return nullptr;
    }
}

const char* DreamSideBarGroupView::TypeImage(int type) {
    switch (type) {
        case 0: return "Textures/dream/SQ_TP";
        case 2: return "Textures/dream/SQ_XS";
        case 7: return "Textures/dream/SQ_DX";
        case 8: return "Textures/dream/SQ_BJ";
        default: return nullptr;
    }
}

void DreamSideBarGroupView::Bind() {
    // item_temple doubles as the mark that the parts are bound, so it is looked up last and Bind
    // can be called repeatedly.
    if (item_temple) return;
    title_bg = PanelParts::Get<Engine::Image>(gameObject(), "title_bg");
    title_text = PanelParts::Get<Engine::Text>(gameObject(), "title_text");
    item_temple = PanelParts::Get<Engine::GameObject>(gameObject(), "items/item_temple");
}

void DreamSideBarGroupView::OnDestroy() { Engine::Tweens::KillTarget(this); }

void DreamSideBarGroupView::Init(int type) {
    Bind();
    const char* name = TypeName(type);
    // A null name has to become an empty string first, because std::string can't be built from
    // null. A kind without a name, such as 1, gets just " :" and keeps the picture it had.
    if (title_text) title_text->SetText(std::string(name ? name : "") + " :");
    if (const char* image = TypeImage(type); image && title_bg) title_bg->SetSprite(image);
    events.clear();
}

// A missing entry counts as fully dissolved; an alpha of 0.25 gives 0.75.
float DreamSideBarGroupView::Factor(const Engine::Text* entry) { return entry ? 1.0f - entry->color().a : 1.0f; }

std::vector<Engine::Text*> DreamSideBarGroupView::Entries() const {
    std::vector<Engine::Text*> out;
    Engine::GameObject* templ = item_temple.Get();
    Engine::Transform* parent = templ ? templ->transform()->parent() : nullptr;
    if (!parent) return out;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* go = parent->GetChild(i)->gameObject();
        // The template sits among its copies and may carry a Text too, so it is left out here.
        if (go == templ) continue;
        if (auto* t = go->GetComponent<Engine::Text>()) out.push_back(t);
    }
    return out;
}

Engine::GameObject* DreamSideBarGroupView::UpdateEvents(const std::vector<std::string>& list) {
    Bind();
    Engine::GameObject* templ = item_temple.Get();
    if (!templ) return nullptr;
    Engine::GameObject* first = nullptr;
    for (const std::string& text : list) {
        // events grows inside the loop, so repeats within one call are caught too: with "a" known,
        // the list a, b, b adds a single entry.
        if (std::find(events.begin(), events.end(), text) != events.end()) continue;
        Engine::GameObject* copy = Engine::Instantiate(*templ, templ->transform()->parent()->gameObject());
        // After the first call the template is inactive, so a copy has to be switched on
        // explicitly.
        copy->SetActive(true);
        if (auto* t = copy->GetComponent<Engine::Text>()) {
            t->SetText(text);
            Engine::Color c = t->color();
            c.a = 0;  // dissolved: not shown yet
            t->SetColor(c);
        }
        UIChildren::FixLayoutGroup(copy);
        events.push_back(text);
        if (!first) first = copy;
    }
    // Hidden before the parent's layout is fixed, so that the template is already inactive when
    // the group is arranged.
    templ->SetActive(false);
    UIChildren::FixLayoutGroup(templ->transform()->parent()->gameObject());
    return first;
}

void DreamSideBarGroupView::ShowEffect(float /*time*/) {
    for (Engine::Text* entry : Entries()) {
        // Entries at least half visible are passed over, so a second call doesn't replay those
        // already shown. New ones have factor 1 and fade in over one second, whatever time says.
        if (Factor(entry) <= 0.5f) continue;
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(kEntrySound);
        Engine::UiTweens::Fade(entry, 1, 1.0f).SetTarget(this);
    }
}

// Jumps straight to full alpha, with no sound and no tween.
void DreamSideBarGroupView::FinishEvents() {
    for (Engine::Text* entry : Entries()) {
        Engine::Color c = entry->color();
        c.a = 1;
        entry->SetColor(c);
    }
}

}  // namespace Norvane
