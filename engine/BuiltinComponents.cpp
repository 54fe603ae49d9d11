/*
 * Fills the component registry with the engine's own types, each under a text name. ComponentTypes
 * calls RegisterBuiltinComponents when its table is first needed, and the two calls at the end
 * bring in the media and render types.
 */
#include "engine/ComponentTypes.h"

#include "engine/Component.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/media/MediaComponents.h"
#include "engine/render/RenderComponents.h"

#include <memory>

namespace Engine {
namespace {
template <class T>
void Add(const char* name) {
    ComponentTypes::Add<T>(name);
}
}  // namespace

// Every component type of the engine, by the name templates use.
void RegisterBuiltinComponents() {
    // Names must be unique: ComponentTypes::Register keeps the first entry under a name and
    // silently ignores a later one. The order of lines does not show in ComponentTypes::Names,
    // whose map sorts by name.
    Add<RectTransform>("RectTransform");
    Add<Canvas>("Canvas");
    Add<CanvasGroup>("CanvasGroup");
    Add<Image>("Image");
    Add<RawImage>("RawImage");
    Add<Text>("Text");
    Add<Button>("Button");
    Add<Toggle>("Toggle");
    Add<ToggleGroup>("ToggleGroup");
    Add<Slider>("Slider");
    Add<InputField>("InputField");
    Add<ScrollRect>("ScrollRect");
    Add<Dropdown>("Dropdown");
    Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    Add<GridLayoutGroup>("GridLayoutGroup");
    Add<LayoutElement>("LayoutElement");
    Add<ContentSizeFitter>("ContentSizeFitter");
    Add<AspectRatioFitter>("AspectRatioFitter");
    Add<LoopListView>("LoopListView");
    Add<LoopListViewItem>("LoopListViewItem");
    // The registry sets its flag before calling this function, so a lookup made from here would
    // not recurse but would see only the types added so far.
    RegisterMediaComponents();
    RegisterRenderComponents();
}

}  // namespace Engine
