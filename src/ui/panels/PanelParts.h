#pragma once
// How a screen binds the parts of its template: by path below the screen, made plain (with a
// rectangle) where the template has none, so every screen runs without a hand-made template. A
// part made here starts as a template would set it: shown, or hidden for the parts that only
// appear on an event (a reload button, an error line). A picture or text made here takes no
// taps unless it sits in a control (one on its object or above it, which its taps reach): a
// made label or icon never covers the buttons and backdrops beside it (a template says where a
// part that takes taps lies).
//
//   title_ = PanelParts::Get<Engine::Text>(this, "title");
//   reloadBtn_ = PanelParts::Get<Engine::Button>(this, "reloadBtn", PanelParts::kHidden);
//   if (auto* badge = PanelParts::Find<Engine::Image>(this, "badge")) ...  // only when the template has it
#include "engine/ComponentTypes.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Button;
class Image;
class LoopListView;
class Text;
}  // namespace Engine

namespace Norvane {

class PanelParts {
public:
    static constexpr bool kShown = true;
    static constexpr bool kHidden = false;

    // The part at `path` below the component's object; made (hidden unless shownWhenMade) when
    // the template lacks the object, and the T added when the object lacks one.
    template <class T>
    static T* Get(Engine::Component* owner, std::string_view path, bool shownWhenMade = kShown) {
        return Get<T>(owner ? owner->gameObject() : nullptr, path, shownWhenMade);
    }
    template <class T>
    static T* Get(Engine::GameObject* root, std::string_view path, bool shownWhenMade = kShown) {
        if (!root) return nullptr;
        const bool made = Engine::FindChild(root, path) == nullptr;
        Engine::GameObject* go = Engine::FindOrCreateChild(root, path);
        if (!go) return nullptr;
        if (made) {
            go->GetOrAddComponent<Engine::RectTransform>();
            if (!shownWhenMade) go->SetActive(false);
        }
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return go;
        } else {
            const bool had = go->GetComponent<T>() != nullptr;
            T* part = Engine::Find<T>(root, path);
            if (!had) Made(part);
            return part;
        }
    }

    // The part at `path` when the template has it (and, for a component, the object carries
    // one), else nullptr; nothing is made. For the parts a template may leave out.
    template <class T>
    static T* Find(Engine::Component* owner, std::string_view path) {
        return Find<T>(owner ? owner->gameObject() : nullptr, path);
    }
    template <class T>
    static T* Find(Engine::GameObject* root, std::string_view path) {
        Engine::GameObject* go = root ? Engine::FindChild(root, path) : nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) return go;
        else return go ? go->GetComponent<T>() : nullptr;
    }

    // A recycling list at `path`; one the template lacks is made with a rectangle of `size`
    // (its viewport), so rows show.
    static Engine::LoopListView* List(Engine::Component* owner, std::string_view path, Engine::Vector2 size);
    // The row template `name` of the list: kept when the template has a row of type T of that
    // name below the list, else made by `build` (a plain row: a rectangle of `size`, a picture, a button and
    // the T, which the builder fills with its parts) and registered with the list. The row type
    // is registered under its name, so rows copied from a template keep it.
    template <class T, class Build>
    static void RowTemplate(Engine::LoopListView* list, const std::string& name, Engine::Vector2 size, Build build) {
        if (!Engine::ComponentTypes::Has(name)) Engine::ComponentTypes::Add<T>(name);
        if (!list || HasRow<T>(list, name)) return;
        Engine::GameObject* row = MakeRow(list, name, size);
        build(*row->AddComponent<T>());
        AddRowTemplate(list, row);
    }

    // Null-safe small setters.
    static void SetShown(Engine::GameObject* go, bool shown);
    static void SetShown(Engine::Component* part, bool shown);
    static void SetText(Engine::Text* text, const std::string& value);
    // The atlas sprite of that name (with its size) when an atlas has it, else the name alone.
    static void SetAtlasSprite(Engine::Image* image, const std::string& spriteName);
    // The atlas sprite of that icon id (the TexIcon table's), at its native size when asked; an
    // unknown id leaves the picture as it is.
    static void SetAtlasIcon(Engine::Image* image, int iconId, bool nativeSize = false);
    // The button's own picture (added when it has none).
    static Engine::Image* ImageOf(Engine::Button* button);

private:
    // A picture or text just made on a part takes no taps unless it sits in a control.
    static void Made(Engine::Component* part);
    // Whether a row of type T named `name` lies below the list (a list may hold several
    // templates of one row type, one per name).
    template <class T>
    static bool HasRow(Engine::LoopListView* list, const std::string& name);
    static Engine::GameObject* ListObject(Engine::LoopListView* list);
    static Engine::GameObject* MakeRow(Engine::LoopListView* list, const std::string& name, Engine::Vector2 size);
    static void AddRowTemplate(Engine::LoopListView* list, Engine::GameObject* row);
};

template <class T>
bool PanelParts::HasRow(Engine::LoopListView* list, const std::string& name) {
    Engine::GameObject* go = ListObject(list);
    if (!go) return false;
    for (T* row : go->GetComponentsInChildren<T>(true))
        if (row && row->gameObject()->name() == name) return true;
    return false;
}

}  // namespace Norvane
