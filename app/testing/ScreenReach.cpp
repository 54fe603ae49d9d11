#include "app/testing/ScreenReach.h"

#include "app/ConsoleFrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TapReach.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/EventListenerBase.h"

#include <string_view>

namespace Norvane::App {

namespace {

// Covers a screen means: the control's path ends with `control` (empty: any control), and the
// path of what lies over it holds `cover`. A backdrop under its pop-up's box needs none: a tap
// reaches it beside the box (Engine::TapReach). Other covers a screen means (a mask that holds
// taps during a draw) go here with the reason.
struct MeantCover {
    const char* control;
    const char* cover;
};
constexpr MeantCover kMeantCovers[] = {
    // The new-message bar comes down over the top of whatever screen is shown and goes by
    // itself after a few seconds; a player waits for it or taps it.
    {"", "/MessageTopBarPanel/"},
    // A toast passes over the screen for a second and a half; a player waits for it.
    {"", "/MessageTips/"},
    // The dialogue box's tap area lies over its next-line arrow; a tap on either goes on (the
    // standing-picture dialogue and the date, which plays in the same box).
    {"StandingPicDialogPanel/main/animation/content/nextTipsBtn", "StandingPicDialogPanel/contentBtn"},
    {"SweetDatePanel/main/animation/content/nextTipsBtn", "SweetDatePanel/contentBtn"},
    // The reader opens behind its loading page, which a player leaves by its continue button.
    {"", "/DreamArticlePanel/loading"},
    // Clear masks that hold the taps while something plays out and go with it: the collect map's
    // draw, the cat eating, the sign-in wheel spinning, an order being made in the DIY shop, an
    // answer of the match test waiting for its reply, the lottery's reveal.
    {"", "/CollectMapPanel/mask"},
    {"", "/CMFeedCatPanel/mask"},
    {"", "/SevenDaysPanel/eventMask"},
    {"", "/DIYHousePanel/mask"},
    {"", "/MatchTestAnswerQuestionPanel/answer_panel/mask"},
    {"", "LotteryPanel/topmask"},
    // While the gift list is up the menu slides aside under it; the list's back button brings the
    // menu back.
    {"/GivingPresentsPanel/menuRoot/givingPresentsBtn", "/GivingPresentsPanel/giftItemPanelRoot/giftItemPanel"},
    {"/GivingPresentsPanel/menuRoot/backBtn", "/GivingPresentsPanel/giftItemPanelRoot/giftItemPanel"},
    // While a deck is edited the editor rises over its own button at the bottom; the editor's exit
    // lowers it again.
    {"/CardGameLibraryPanel/editorDeckBtn", "/CardGameLibraryPanel/editorRoot"},
    // While the character picks the outfit herself, the suit list lies under a mask that greys it
    // out, and the default-hair switch under its own while a suit has no default hair.
    {"", "/FashionPanel/dressView/showList/chooseListMask"},
    {"", "/FashionPanel/dressView/showList/DefaultHairMask"},
};

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool Meant(const Engine::GameObject& control, const ConsoleFrontEnd::Reach& reach) {
    if (!reach.onTop || reach.problem.find(" is covered by ") == std::string::npos) return false;
    const std::string path = ConsoleFrontEnd::PathOf(&control);
    const std::string cover = ConsoleFrontEnd::PathOf(reach.onTop);
    for (const MeantCover& m : kMeantCovers)
        if (EndsWith(path, m.control) && cover.find(m.cover) != std::string::npos) return true;
    return false;
}

bool IsSelfOrBelow(const Engine::GameObject* go, const Engine::GameObject* ancestor) {
    for (const Engine::GameObject* o = go; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Whether a layer offers the player a way on: a tap on its backdrop is taken (by the backdrop or
// the part of the screen it belongs to), or what the screen draws over the backdrop holds a
// control a tap reaches.
bool OffersAWayOn(const Engine::GameObject& backdrop, const Norvane::UIPanel& screen) {
    const Engine::GameObject* handler =
        Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(const_cast<Engine::GameObject*>(&backdrop));
    if (handler && handler != screen.gameObject() && IsSelfOrBelow(handler, screen.gameObject())) return true;
    const Engine::GameObject* parent = backdrop.parent();
    bool over = false;
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i) {
        const Engine::GameObject* sibling = parent->GetChild(i);
        if (sibling == &backdrop) over = true;
        if (!over || !sibling->activeInHierarchy()) continue;
        for (Engine::Transform* t : sibling->GetComponentsInChildren<Engine::Transform>(false)) {
            const Engine::GameObject& go = *t->gameObject();
            const auto* control = go.GetComponent<Engine::Selectable>();
            const bool takesTaps = (control && control->enabled() && control->IsInteractable()) || ConsoleFrontEnd::IsTapArea(go);
            if (takesTaps && Engine::TapReach::Of(go).reached()) return true;
        }
    }
    return false;
}

// A layer a screen lays over the rest of itself while it shows (a result to tap on, a detail, a
// message box with its own backdrop, the chat log): a backdrop of the screen (an object over the
// whole screen with a picture of its own that takes taps, Engine::TapReach::IsBackdrop) drawn over
// the control's centre. The controls under it are not shown while it lies there, as long as the
// layer offers a way on; one that offers none holds the player, which is a fault. (A pop-up's own
// backdrop lies under its box, never over it.)
bool UnderLayer(const Engine::GameObject& control, const ConsoleFrontEnd::Reach& reach, const Norvane::UIPanel& screen) {
    if (reach.problem.find(" is covered by ") == std::string::npos) return false;
    auto* rect = dynamic_cast<Engine::RectTransform*>(control.transform());
    Engine::Canvas* canvas = Engine::Canvas::Of(&control);
    if (!rect || !canvas) return false;
    const Engine::Vector2 centre = Engine::RectTransformUtility::CenterOnScreen(*rect, canvas->rootCanvas()->eventCamera());
    for (const Engine::RaycastResult& hit : Engine::EventSystem::RaycastAll(centre)) {
        const Engine::GameObject* go = hit.gameObject.Get();
        if (!go || IsSelfOrBelow(go, &control)) return false;  // the control itself: nothing more over it
        if (!IsSelfOrBelow(go, screen.gameObject()) || IsSelfOrBelow(&control, go)) continue;
        if (Engine::TapReach::IsBackdrop(*go) && OffersAWayOn(*go, screen)) return true;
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

// Controls that follow a scene the player pans by dragging, or a view the screen slides aside:
// beyond the screen's edge they are out of view the way a list's scrolled-out rows are, and a
// finger drags the scene to them first or the screen brings them back.
struct PannedIntoView {
    const char* screen;
    const char* control;  // a part of the control's path
};
constexpr PannedIntoView kPannedIntoView[] = {
    // The family tree's node buttons follow their entries through the tree's camera.
    {"AncestorPanel", "/button_temple(Clone)"},
    // The figure shelf's name plates follow their figures as the shelf's camera slides.
    {"ModelsPanel", "/ModelsPanel/buttons/"},
    // The DIY shop's tray of ingredients slides out beyond the left edge once a donut's last
    // layer is on, and back in for the next one.
    {"DIYHousePanel", "/DIYHousePanel/makeView/box/"},
};

bool PannedOutOfView(const Engine::GameObject& control, const ConsoleFrontEnd::Reach& reach, const Norvane::UIPanel& screen) {
    if (reach.problem.find(" is off the ") == std::string::npos) return false;
    for (const PannedIntoView& p : kPannedIntoView)
        if (screen.ClassName() == p.screen && ConsoleFrontEnd::PathOf(&control).find(p.control) != std::string::npos)
            return true;
    return false;
}

}  // namespace

ScreenReach ReachOfScreen(const Norvane::UIPanel& screen) {
    ScreenReach out;
    const auto check = [&](const Engine::GameObject& control) {
        if (FadedOut(control)) return;
        const ConsoleFrontEnd::Reach reach = ConsoleFrontEnd::ReachOf(control);
        if (reach.outOfView) return;
        ++out.controls;
        if (reach.problem.empty()) return;
        if (Meant(control, reach) || UnderLayer(control, reach, screen)) return;
        if (PannedOutOfView(control, reach, screen)) return;
        out.unreachable.push_back(reach.problem);
    };
    for (Engine::Selectable* control : screen.gameObject()->GetComponentsInChildren<Engine::Selectable>(false))
        if (control->enabled() && control->IsInteractable()) check(*control->gameObject());
    for (Engine::Transform* t : screen.gameObject()->GetComponentsInChildren<Engine::Transform>(false))
        if (ConsoleFrontEnd::IsTapArea(*t->gameObject())) check(*t->gameObject());
    return out;
}

}  // namespace Norvane::App
