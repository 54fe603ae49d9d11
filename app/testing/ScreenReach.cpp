#include "app/testing/ScreenReach.h"

#include "app/ConsoleFrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/EventListenerBase.h"

#include <string_view>

namespace norvane {

namespace {

// Covers a screen means: the control's path ends with `control` (empty: any control), and the
// path of what lies over it holds `cover`.
struct MeantCover {
    const char* control;
    const char* cover;
};
// A pop-up's backdrop lies under its box, the map's places clear of its news box. A cover a
// screen means (a backdrop that is a button, a mask that holds taps during a draw) goes here
// with the reason.
constexpr MeantCover kMeantCovers[] = {
    // The goal board's backdrop closes it by a tap beside the board, which lies over its centre.
    {"GoalCardPanel/cover", "GoalCardPanel/content/main"},
    // The chat skins' backdrop closes the screen by a tap beside the skin box, which lies over
    // its centre.
    {"MessageStylePanel/emptyBg", "MessageStylePanel/bg"},
    // The new-message bar comes down over the top of whatever screen is shown and goes by
    // itself after a few seconds; a player waits for it or taps it.
    {"", "/MessageTopBarPanel/"},
    // The dialogue box's tap area lies over its next-line arrow; a tap on either goes on (the
    // standing-picture dialogue and the date, which plays in the same box).
    {"StandingPicDialogPanel/main/animation/content/nextTipsBtn", "StandingPicDialogPanel/contentBtn"},
    {"SweetDatePanel/main/animation/content/nextTipsBtn", "SweetDatePanel/contentBtn"},
    // The reader opens behind its loading page, which a player leaves by its continue button.
    {"", "/DreamArticlePanel/loading"},
};

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool Meant(const Engine::GameObject& control, const ConsoleFrontEnd::Reach& reach, const Norvane::UIPanel& screen) {
    if (!reach.onTop || reach.problem.find(" is covered by ") == std::string::npos) return false;
    const std::string path = ConsoleFrontEnd::PathOf(&control);
    const std::string cover = ConsoleFrontEnd::PathOf(reach.onTop);
    for (const MeantCover& m : kMeantCovers)
        if (EndsWith(path, m.control) && cover.find(m.cover) != std::string::npos) return true;
    // A pop-up's backdrop takes the taps beside its box (it closes the pop-up); the box lies over
    // the backdrop's centre.
    const std::string root = ConsoleFrontEnd::PathOf(screen.gameObject()) + "/";
    return control.name() == "cover" && cover.rfind(root, 0) == 0;
}

// A control of a list scrolled out of the list's view is not shown: a finger drags the list to
// it first.
bool ScrolledOutOfView(const Engine::GameObject& control) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(control.transform());
    Engine::Canvas* canvas = Engine::Canvas::Of(&control);
    if (!rect || !canvas) return false;
    const Engine::UiCamera* camera = canvas->rootCanvas()->eventCamera();
    const Engine::Vector2 centre = Engine::RectTransformUtility::CenterOnScreen(*rect, camera);
    for (Engine::Transform* t = control.transform()->parent(); t; t = t->parent()) {
        auto* scroll = t->gameObject()->GetComponent<Engine::ScrollRect>();
        if (!scroll) continue;
        Engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : dynamic_cast<Engine::RectTransform*>(t);
        if (view && !Engine::RectTransformUtility::RectangleContainsScreenPoint(*view, centre, camera)) return true;
    }
    return false;
}

// A control of a view faded out to nothing that lets the taps through (a group of alpha 0 that
// blocks no raycast) is not shown: the screen brings the view in before a finger can use it.
bool FadedOut(const Engine::GameObject& control) {
    for (Engine::Transform* t = control.transform(); t; t = t->parent()) {
        auto* group = t->gameObject()->GetComponent<Engine::CanvasGroup>();
        if (group && group->alpha() <= 0 && !group->blocksRaycasts()) return true;
    }
    return false;
}

// Controls that follow a scene the player pans by dragging: beyond the screen's edge they are out
// of view the way a list's scrolled-out rows are, and a finger drags the scene to them first.
struct PannedIntoView {
    const char* screen;
    const char* control;  // the control's name
};
constexpr PannedIntoView kPannedIntoView[] = {
    // The family tree's node buttons follow their entries through the tree's camera.
    {"AncestorPanel", "button_temple(Clone)"},
};

bool PannedOutOfView(const Engine::GameObject& control, const ConsoleFrontEnd::Reach& reach, const Norvane::UIPanel& screen) {
    if (reach.problem.find(" is off the ") == std::string::npos) return false;
    for (const PannedIntoView& p : kPannedIntoView)
        if (screen.ClassName() == p.screen && control.name() == p.control) return true;
    return false;
}

// A tap area bound to a click without being a control (a picture that opens something): its
// own picture switched off as a hit target means it takes no tap at the moment.
bool TapArea(const Norvane::EventListenerBase& listener) {
    if (!listener.enabled() || !listener.onClick.HasListeners()) return false;
    const Engine::GameObject& object = *listener.gameObject();
    if (object.GetComponent<Engine::Selectable>()) return false;
    const auto* picture = object.GetComponent<Engine::Graphic>();
    return !picture || (picture->enabled() && picture->raycastTarget());
}

}  // namespace

ScreenReach ReachOfScreen(const Norvane::UIPanel& screen) {
    ScreenReach out;
    const auto check = [&](const Engine::GameObject& control) {
        if (ScrolledOutOfView(control) || FadedOut(control)) return;
        ++out.controls;
        const ConsoleFrontEnd::Reach reach = ConsoleFrontEnd::ReachOf(control);
        if (reach.problem.empty()) return;
        if (Meant(control, reach, screen)) return;
        if (PannedOutOfView(control, reach, screen)) return;
        out.unreachable.push_back(reach.problem);
    };
    for (Engine::Selectable* control : screen.gameObject()->GetComponentsInChildren<Engine::Selectable>(false))
        if (control->enabled() && control->IsInteractable()) check(*control->gameObject());
    for (auto* listener : screen.gameObject()->GetComponentsInChildren<Norvane::EventListenerBase>(false))
        if (TapArea(*listener)) check(*listener->gameObject());
    return out;
}

}  // namespace norvane
