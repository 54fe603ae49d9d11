#include "app/ConsoleFrontEnd.h"
#include "engine/Utf8.h"
#include "app/ClientBootstrap.h"
#include "devtools/DevtoolsFeature.h"
#include "engine/Developer.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Collider.h"
#include "engine/render/PhysicsRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapReach.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/Dropable.h"
#include "ui/widgets/EventListenerBase.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/FingerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <set>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Norvane::App {
namespace {

// Longest stretch of game time one `step` may run (a day), and most frames a gesture may take.
constexpr double kMaxStepSeconds = 86400;
// Against the in-process server a step runs its first minute at the frame rate (what a tap set
// going plays out as it would) and the rest in frames of five seconds, so that a day's step takes
// seconds, not hours; in real time (an outside server) every frame is at the frame rate.
constexpr double kFullRateSeconds = 60;
constexpr double kLongFrameSeconds = 5;
constexpr int kMaxInputFrames = 600;
// Frames a drag moves the finger over.
constexpr int kDragFrames = 10;
// A pinch: two fingers this far apart at first, on either side of where a tap lands, and how
// far their distance may be scaled.
constexpr float kPinchDistance = 200;
constexpr double kMinPinch = 0.1;
constexpr double kMaxPinch = 3;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first word; the rest is trimmed.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    std::size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
    return word;
}

// The child a part of a path names: "name" the first shown child of that name (the first of
// that name when none is shown, so a hidden namesake still answers "is not shown"), "name#N"
// the N-th shown one (1-based). A child whose name is the whole part is taken first.
Engine::GameObject* ChildNamed(const Engine::GameObject* parent, std::string_view part) {
    Engine::GameObject* first = nullptr;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i);
        if (child->name() != part) continue;
        if (child->activeSelf()) return child;
        if (!first) first = child;
    }
    if (first) return first;
    const std::size_t hash = part.rfind('#');
    if (hash == std::string_view::npos || hash + 1 == part.size()) return nullptr;
    int nth = 0;
    const char* begin = part.data() + hash + 1;
    const char* end = part.data() + part.size();
    auto [stop, ec] = std::from_chars(begin, end, nth);
    if (ec != std::errc{} || stop != end || nth < 1) return nullptr;
    const std::string_view name = part.substr(0, hash);
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i);
        if (child->name() == name && child->activeSelf() && --nth == 0) return child;
    }
    return nullptr;
}

// The object at a path of names below `root` (root's own name excluded).
Engine::GameObject* Below(Engine::GameObject* root, std::string_view path) {
    if (!root) return nullptr;
    if (path.empty()) return root;
    Engine::GameObject* at = root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) return nullptr;
        at = ChildNamed(at, part);
    }
    return at;
}

// How a path names the object among its siblings: its name, with "#N" when it is the N-th
// (N >= 2) shown one of that name.
std::string PartOf(const Engine::GameObject* object) {
    const Engine::GameObject* parent = object->parent();
    if (!parent || !object->activeSelf()) return object->name();
    int nth = 0;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        const Engine::GameObject* child = parent->GetChild(i);
        if (child->name() != object->name() || !child->activeSelf()) continue;
        ++nth;
        if (child == object) break;
    }
    return nth >= 2 ? fmt::format("{}#{}", object->name(), nth) : object->name();
}

// The control that a shown object belongs to: the nearest control at or above it, up to `stop`
// (exclusive), or null.
Engine::GameObject* ControlOf(Engine::GameObject* go, const Engine::GameObject* stop);

// Passwords and pins are never shown, nor repeated from the input.
bool IsSecret(const Engine::InputField& field) {
    using CT = Engine::InputField::ContentType;
    return field.contentType() == CT::Password || field.contentType() == CT::Pin;
}

// One mark per character.
std::string Masked(std::string_view text) { return std::string(Engine::Utf8::Length(text), '*'); }

// What a text box shows: secrets masked.
std::string ShownValue(const Engine::InputField& field) {
    return IsSecret(field) ? Masked(field.text()) : field.text();
}

// Text printed on the terminal, whoever wrote it (the input, the content, the server): control
// characters (ESC and the like, C0, DEL and the C1 controls) and bytes that are not UTF-8 as
// escapes, so nothing printed can move the cursor, clear the screen or retitle the window. In a
// quoted text a line break is "\n" and a quote or a backslash is escaped.
std::string Escape(std::string_view text, bool quoted) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (quoted && c == '\n') {
            out += "\\n";
            ++i;
        } else if (quoted && (c == '"' || c == '\\')) {
            (out += '\\') += static_cast<char>(c);
            ++i;
        } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
            out += fmt::format("\\x{:02x}", c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            std::size_t length = 1;
            const char32_t cp = Engine::Utf8::DecodeAt(text, i, length);
            if (cp == Engine::Utf8::kReplacement && length == 1) out += fmt::format("\\x{:02x}", c);
            else if (cp >= 0x80 && cp <= 0x9F) out += fmt::format("\\u{:04x}", static_cast<unsigned>(cp));
            else out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string Escaped(std::string_view text) { return Escape(text, false); }
std::string Quoted(std::string_view text) { return "\"" + Escape(text, true) + "\""; }

// ---- what a finger can use ----

bool IsControl(const Engine::GameObject* go) { return go->GetComponent<Engine::Selectable>() != nullptr; }

Engine::GameObject* ControlOf(Engine::GameObject* go, const Engine::GameObject* stop) {
    for (Engine::GameObject* o = go; o && o != stop; o = o->parent())
        if (IsControl(o) || ConsoleFrontEnd::IsTapArea(*o)) return o;
    return nullptr;
}

// Whether the object takes a drag of a finger (a list, a map, a card to lay): a handler of drags
// that is not a control (a slider is one) nor a listener that hands every kind of event on.
bool TakesDrags(const Engine::GameObject& go) {
    if (IsControl(&go)) return false;
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        Engine::Component* c = go.GetComponentAt(i);
        if (!c || !c->enabled() || dynamic_cast<const Norvane::EventTriggerListener*>(c)) continue;
        if (dynamic_cast<Engine::IBeginDragHandler*>(c) || dynamic_cast<Engine::IDragHandler*>(c) ||
            dynamic_cast<const Norvane::FingerController*>(c))
            return true;
    }
    return false;
}

bool IsBadge(const Engine::GameObject& go) {
    std::string name = go.name();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("redpoint") != std::string::npos || name.find("red_point") != std::string::npos;
}

// The texts shown below `holder` that belong to `control`: to the nearest control at or above
// them (up to the holder) when that is `control`, to none when `control` is null.
std::vector<Engine::Text*> TextsBelow(Engine::GameObject* holder, const Engine::GameObject* control) {
    std::vector<Engine::Text*> out;
    for (Engine::Text* t : holder->GetComponentsInChildren<Engine::Text>(false))
        if (t->enabled() && !t->visibleText().empty() && ControlOf(t->gameObject(), holder->parent()) == control)
            out.push_back(t);
    return out;
}

// The texts a control shows: its own, or with `beside` for a control that shows none the texts
// beside it when it is the only control of its parent (a map place's name beside its button).
std::vector<Engine::Text*> TextsOf(Engine::GameObject* control, bool beside) {
    std::vector<Engine::Text*> own = TextsBelow(control, control);
    Engine::GameObject* parent = control->parent();
    if (!own.empty() || !parent || !beside) return own;
    int controls = 0;
    for (Engine::Transform* t : parent->GetComponentsInChildren<Engine::Transform>(false))
        if (t->gameObject() != parent && ControlOf(t->gameObject(), t->gameObject()->parent()) == t->gameObject()) ++controls;
    return controls == 1 ? TextsBelow(parent, nullptr) : own;
}

const char* LevelName(Norvane::UILevel level) {
    switch (level) {
        case Norvane::UILevel::AlwayBottom: return "bottom";
        case Norvane::UILevel::Bg: return "background";
        case Norvane::UILevel::AnimationUnderPage: return "under-page";
        case Norvane::UILevel::Level1: return "screen";
        case Norvane::UILevel::Level2: return "pop-up";
        case Norvane::UILevel::TopMenu: return "top menu";
        case Norvane::UILevel::Level3: return "overlay";
        case Norvane::UILevel::Guide: return "guide";
        case Norvane::UILevel::Toast: return "toast";
        case Norvane::UILevel::Forward: return "forward";
        case Norvane::UILevel::AlwayTop: return "always on top";
    }
    return "?";
}

// A screen shows something when a picture, a text or a control of it is shown. A panel whose
// parts are all hidden (the network wait panel between waits, which stays open with its masks
// hidden) covers nothing and is not the top screen.
bool ShowsAnything(const Engine::GameObject* root) {
    for (const Engine::Graphic* g : root->GetComponentsInChildren<Engine::Graphic>(false))
        if (g->enabled()) return true;
    for (const Engine::Selectable* s : root->GetComponentsInChildren<Engine::Selectable>(false))
        if (s->enabled()) return true;
    return false;
}

// Live panels of every scene in tree order (parents before children, siblings in order).
std::vector<Norvane::UIPanel*> AllPanels() {
    std::vector<Norvane::UIPanel*> out;
    Engine::Runtime* rt = Engine::Runtime::Current();
    if (!rt) return out;
    for (std::size_t s = 0; s < rt->sceneCount(); ++s) {
        Engine::Scene* scene = rt->GetScene(s);
        if (!scene) continue;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (!root || root->IsDestroying()) continue;
            for (Norvane::UIPanel* p : root->GetComponentsInChildren<Norvane::UIPanel>(true))
                if (!p->IsDestroying() && !p->gameObject()->IsDestroying()) out.push_back(p);
        }
    }
    return out;
}

// How a panel is drawn, as the event system ranks what a tap meets: canvases over the screen
// above those of a camera, then the higher sorting layer, then the higher sorting order, then
// the later in tree order. A panel on no canvas is drawn nowhere: below all.
struct DrawKey {
    bool onCanvas = false, overlay = false;
    int layer = 0, order = 0, tree = 0;
    bool Above(const DrawKey& o) const {
        if (onCanvas != o.onCanvas) return onCanvas;
        if (overlay != o.overlay) return overlay;
        if (layer != o.layer) return layer > o.layer;
        if (order != o.order) return order > o.order;
        return tree > o.tree;
    }
};

DrawKey DrawKeyOf(const Norvane::UIPanel& panel, int tree) {
    DrawKey key;
    key.tree = tree;
    const Engine::Canvas* canvas = Engine::Canvas::Of(panel.gameObject());
    if (!canvas) return key;
    key.onCanvas = true;
    key.overlay = canvas->rootCanvas()->renderMode() == Engine::RenderMode::ScreenSpaceOverlay || !canvas->eventCamera();
    key.layer = canvas->effectiveSortingLayerValue();
    key.order = canvas->effectiveSortingOrder();
    return key;
}

// Top first, as they are drawn: the panel drawn over the others first.
std::vector<Norvane::UIPanel*> PanelsTopFirst() {
    const std::vector<Norvane::UIPanel*> panels = AllPanels();
    std::vector<std::pair<DrawKey, Norvane::UIPanel*>> keyed;
    keyed.reserve(panels.size());
    for (std::size_t i = 0; i < panels.size(); ++i) keyed.emplace_back(DrawKeyOf(*panels[i], static_cast<int>(i)), panels[i]);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first.Above(b.first); });
    std::vector<Norvane::UIPanel*> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

bool IsShownScreen(const Norvane::UIPanel& p) { return p.gameObject()->activeInHierarchy() && ShowsAnything(p.gameObject()); }

}  // namespace

ConsoleFrontEnd::ConsoleFrontEnd(Engine::Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}

void ConsoleFrontEnd::SetDeveloper(bool on) { developer_ = on && Engine::kDeveloperBuild; }

std::string ConsoleFrontEnd::Help() const {
    std::string help =
        "commands:\n"
        "  click PATH        tap the object at PATH\n"
        "  type PATH TEXT    type TEXT into the text box at PATH\n"
        "  drag PATH PATH    drag the object at the first PATH onto the second\n"
        "  pinch PATH SCALE  two fingers on the object at PATH, moved to SCALE times as far apart\n"
        "  step SECONDS      run the game for SECONDS\n"
        "  screens           list the open screens\n"
        "  show              show the top screen\n";
    if (developer_)
        help += "  developer [TOOL]  the developer button: open a developer tool (" +
                Norvane::DevtoolsFeature::DeveloperToolNames() + "; the GM test screen without TOOL)\n";
    help +=
        "  help              this text\n"
        "  quit              end the session\n"
        "PATH starts at a scene root (as shown), or below the top screen.\n";
    return help;
}

int ConsoleFrontEnd::Run(std::istream& in) {
    out_ << "norvane console; 'help' lists the commands\n";
    ShowTopScreen();
    std::string line;
    while (!QuitRequested()) {
        out_ << "> " << std::flush;
        if (!std::getline(in, line)) {
            out_ << "\n";
            break;
        }
        if (echo_) out_ << EchoOf(line) << "\n";
        if (observer_) observer_(line, false);
        const bool goOn = Execute(line);
        if (observer_) observer_(line, true);
        if (!goOn) break;
    }
    out_ << "bye\n" << std::flush;
    return 0;
}

std::string ConsoleFrontEnd::EchoOf(std::string_view line) const {
    // The line's end as a Windows file has it is not part of the command.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = line;
    if (NextWord(rest) == "type") {
        const std::string_view path = NextWord(rest);
        Engine::GameObject* go = path.empty() ? nullptr : Find(path);
        const Engine::InputField* field = go ? go->GetComponent<Engine::InputField>() : nullptr;
        // Only what goes into a box known to be plain is repeated: text for a password box, or
        // for a box not there yet (which may be one), is masked.
        if ((!field || IsSecret(*field)) && !rest.empty()) {
            const std::string_view typed = line.substr(0, static_cast<std::size_t>(rest.data() - line.data()));
            return Escaped(typed) + Masked(rest);
        }
    }
    return Escaped(line);
}

bool ConsoleFrontEnd::Execute(std::string_view line) {
    std::string_view rest = line;
    std::string_view cmd = NextWord(rest);
    if (cmd.empty() || cmd.front() == '#') return true;
    if (cmd == "quit" || cmd == "exit") return false;
    if (cmd == "help") {
        out_ << Help();
        return true;
    }
    if (cmd == "screens") {
        ListScreens();
        return true;
    }
    if (cmd == "show") {
        ShowTopScreen();
        return true;
    }
    if (cmd == "click") {
        if (rest.empty()) {
            Error("click needs a PATH");
            return true;
        }
        Click(rest);
    } else if (cmd == "type") {
        std::string_view path = NextWord(rest);
        if (path.empty()) {
            Error("type needs a PATH and a TEXT");
            return true;
        }
        Type(path, rest);
    } else if (cmd == "drag") {
        std::string_view from = NextWord(rest);
        std::string_view to = NextWord(rest);
        if (from.empty() || to.empty() || !rest.empty()) {
            Error("drag needs two PATHs");
            return true;
        }
        Drag(from, to);
    } else if (cmd == "pinch") {
        const std::string_view path = NextWord(rest);
        const std::string value(Trim(rest));
        double scale = 0;
        const char* last = value.data() + value.size();
        auto [end, ec] = std::from_chars(value.data(), last, scale);
        if (path.empty() || value.empty() || ec != std::errc{} || end != last || !std::isfinite(scale) || scale < kMinPinch ||
            scale > kMaxPinch) {
            Error(fmt::format("pinch needs a PATH and a SCALE from {} to {}", kMinPinch, kMaxPinch));
            return true;
        }
        Pinch(path, scale);
    } else if (cmd == "developer" && developer_) {
        const std::string_view tool = Trim(rest);
        if (!Norvane::DevtoolsFeature::OpenDeveloperTool(tool)) {
            Error("no developer tool '" + std::string(tool) + "' (" + Norvane::DevtoolsFeature::DeveloperToolNames() + ")");
            return true;
        }
        RunInputFrames();
    } else if (cmd == "step") {
        std::string value(rest);
        double seconds = 0;
        const char* first = value.data();
        const char* last = value.data() + value.size();
        auto [end, ec] = std::from_chars(first, last, seconds);
        if (value.empty() || ec != std::errc{} || end != last || !std::isfinite(seconds) || seconds < 0 ||
            seconds > kMaxStepSeconds) {
            Error(fmt::format("step needs a number of seconds from 0 to {}, not '{}'", kMaxStepSeconds, value));
            return true;
        }
        Step(seconds);
    } else {
        Error("unknown command '" + std::string(cmd) + "' ('help' lists the commands)");
        return true;
    }
    ShowTopScreen();
    return !QuitRequested();
}

bool ConsoleFrontEnd::QuitRequested() const { return runtime_.quitRequested(); }

void ConsoleFrontEnd::Error(std::string_view message) { out_ << "error: " << Escaped(message) << "\n"; }

// ---- looking ----

bool ConsoleFrontEnd::IsTapArea(const Engine::GameObject& object) {
    if (object.GetComponent<Engine::Selectable>()) return false;
    // Bound to a click, or to the release of a press (a picture that tells a tap from a swipe by
    // where the finger lets go, the store's banner).
    const auto listeners = object.GetComponents<Norvane::EventListenerBase>();
    if (std::none_of(listeners.begin(), listeners.end(), [](const Norvane::EventListenerBase* l) {
            return l->enabled() && (l->onClick.HasListeners() || l->onPointerUp.HasListeners());
        }))
        return false;
    const auto* picture = object.GetComponent<Engine::Graphic>();
    return !picture || (picture->enabled() && picture->raycastTarget());
}

Norvane::UIPanel* ConsoleFrontEnd::TopScreen() {
    for (Norvane::UIPanel* p : PanelsTopFirst())
        if (p->CoversScreen() && IsShownScreen(*p)) return p;
    return nullptr;
}

std::vector<Norvane::UIPanel*> ConsoleFrontEnd::PassingScreens() {
    std::vector<Norvane::UIPanel*> out;
    for (Norvane::UIPanel* p : PanelsTopFirst()) {
        if (!IsShownScreen(*p)) continue;
        if (p->CoversScreen()) break;
        out.push_back(p);
    }
    return out;
}

std::string ConsoleFrontEnd::PathOf(const Engine::GameObject* object) {
    if (!object) return {};
    std::vector<std::string> parts;
    for (const Engine::GameObject* o = object; o; o = o->parent()) parts.push_back(PartOf(o));
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

Engine::GameObject* ConsoleFrontEnd::Find(std::string_view path) const {
    path = Trim(path);
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view below = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto inScene = [&](Engine::Scene* scene) -> Engine::GameObject* {
        if (!scene) return nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (root && !root->IsDestroying() && root->name() == rootName)
                if (Engine::GameObject* go = Below(root, below)) return go;
        return nullptr;
    };
    if (Engine::GameObject* go = inScene(&runtime_.activeScene())) return go;
    for (std::size_t s = 0; s < runtime_.sceneCount(); ++s) {
        Engine::Scene* scene = runtime_.GetScene(s);
        if (scene == &runtime_.activeScene()) continue;
        if (Engine::GameObject* go = inScene(scene)) return go;
    }
    // Below the top screen, else below a passing one over it (a toast, the message bar).
    if (Norvane::UIPanel* top = TopScreen())
        if (Engine::GameObject* go = Below(top->gameObject(), path)) return go;
    for (Norvane::UIPanel* passing : PassingScreens())
        if (Engine::GameObject* go = Below(passing->gameObject(), path)) return go;
    return nullptr;
}

namespace {

std::string Named(const Engine::GameObject* go) { return Escaped(ConsoleFrontEnd::PathOf(go)); }

// What a player can use of an object, as the listing calls it; nullptr for nothing.
const char* KindOf(const Engine::GameObject& go) {
    if (const auto* s = go.GetComponent<Engine::Selectable>(); s && s->enabled()) {
        if (go.GetComponent<Engine::Button>()) return "button";
        if (go.GetComponent<Engine::InputField>()) return "input";
        if (go.GetComponent<Engine::Toggle>()) return "toggle";
        if (go.GetComponent<Engine::Slider>()) return "slider";
        if (go.GetComponent<Engine::Dropdown>()) return "choice";
        return "control";
    }
    if (ConsoleFrontEnd::IsTapArea(go)) return "tap";
    if (TakesDrags(go)) return "drag";
    return nullptr;
}

// The line of a control: its kind, path, state and the texts it shows (with `beside`, those
// beside it too).
std::string ControlLine(Engine::GameObject* go, const char* kind, bool beside) {
    std::string line = fmt::format("  {:<6} {}", kind, Named(go));
    if (const auto* field = go->GetComponent<Engine::InputField>()) return line + " " + Quoted(ShownValue(*field));
    if (const auto* toggle = go->GetComponent<Engine::Toggle>()) line += toggle->isOn() ? " on" : " off";
    if (const auto* slider = go->GetComponent<Engine::Slider>())
        line += fmt::format(" {:g} ({:g} to {:g})", slider->value(), slider->minValue(), slider->maxValue());
    if (const auto* choice = go->GetComponent<Engine::Dropdown>(); choice && choice->captionText()) {
        line += " " + Quoted(choice->captionText()->visibleText());
        return line;
    }
    for (const Engine::Text* text : TextsOf(go, beside)) line += " " + Quoted(text->visibleText());
    return line;
}

// What keeps a finger from a shown control, as its line says it: nothing (a tap reaches it), a
// row beyond its list's view, what lies over its centre (a clear mask of the screen, a layer over
// it), a centre beyond the screen's edge, or no graphic that takes a tap there. By the one rule
// of reach the taps use (Engine::TapReach), so what is listed without a mark is pressable.
std::string UnreachedMark(const Engine::GameObject& go) {
    const Engine::TapReach reach = Engine::TapReach::Of(go);
    switch (reach.miss) {
        case Engine::TapReach::Miss::None: return {};
        case Engine::TapReach::Miss::OutOfView: return " (beyond its list's view)";
        case Engine::TapReach::Miss::OffScreen: return " (beyond the screen's edge)";
        case Engine::TapReach::Miss::Covered: return reach.cover ? " (covered by " + Named(reach.cover) + ")" : " (covered)";
        default: return " (cannot be hit)";
    }
}

// Every shown object below root (root included), parents before children.
std::vector<Engine::GameObject*> ShownBelow(Engine::GameObject* root) {
    std::vector<Engine::GameObject*> out;
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(false)) out.push_back(t->gameObject());
    return out;
}

}  // namespace

void ConsoleFrontEnd::ListShown(Engine::GameObject* root, std::string heading) {
    const std::vector<Engine::GameObject*> objects = ShownBelow(root);
    // The texts outside controls, the text boxes, the buttons, then the other controls, the
    // tap areas and what takes drags or drops, then the badges. The texts inside a control are
    // shown with it.
    std::vector<std::string> controls;
    const auto list = [&](auto&& wanted) {
        for (Engine::GameObject* go : objects) {
            const char* kind = KindOf(*go);
            if (!kind || !wanted(std::string_view(kind))) continue;
            std::string line = ControlLine(go, kind, false);
            if (const auto* s = go->GetComponent<Engine::Selectable>(); s && !s->IsInteractable()) line += " (disabled)";
            else line += UnreachedMark(*go);
            controls.push_back(std::move(line));
        }
    };
    list([](std::string_view k) { return k == "input"; });
    list([](std::string_view k) { return k == "button"; });
    list([](std::string_view k) { return k != "input" && k != "button"; });
    for (Engine::GameObject* go : objects) {
        const auto* drop = go->GetComponent<Norvane::Dropable>();
        if (drop && drop->enabled() && drop->candrop) controls.push_back("  drop   " + Named(go));
    }
    for (Engine::GameObject* go : objects)
        if (IsBadge(*go) && ShowsAnything(go)) controls.push_back("  badge  " + Named(go));
    std::vector<std::string> texts;
    for (Engine::GameObject* go : objects)
        for (Engine::Text* text : go->GetComponents<Engine::Text>()) {
            if (!text->enabled() || ControlOf(go, root->parent())) continue;
            const std::string shown = text->visibleText();
            if (!shown.empty()) texts.push_back("  text   " + Named(go) + " " + Quoted(shown));
        }
    if (!heading.empty() && texts.empty() && controls.empty()) return;
    if (!heading.empty()) out_ << heading << "\n";
    for (const std::string& line : texts) out_ << line << "\n";
    for (const std::string& line : controls) out_ << line << "\n";
}

void ConsoleFrontEnd::ListReachable(const std::vector<Engine::GameObject*>& objects, const std::string& heading) {
    std::vector<std::string> reached, beyond;
    for (Engine::GameObject* go : objects) {
        const char* kind = KindOf(*go);
        if (!kind) continue;
        if (const auto* s = go->GetComponent<Engine::Selectable>(); s && !s->IsInteractable()) continue;
        const Engine::TapReach reach = Engine::TapReach::Of(*go);
        if (reach.reached()) reached.push_back(ControlLine(go, kind, true));
        else if (reach.miss == Engine::TapReach::Miss::OffScreen)
            beyond.push_back(ControlLine(go, kind, true) + " (beyond the screen's edge)");
    }
    // What lies beyond the edge of a view nothing of which is seen is not listed either.
    if (reached.empty()) return;
    out_ << heading << "\n";
    for (const std::string& line : reached) out_ << line << "\n";
    for (const std::string& line : beyond) out_ << line << "\n";
}

void ConsoleFrontEnd::ShowTopScreen() {
    Norvane::UIPanel* top = TopScreen();
    if (!top) {
        out_ << "no screen is shown (scene " << Escaped(runtime_.activeScene().name()) << ")\n";
    } else {
        out_ << "screen " << top->ClassName() << " (" << Named(top->gameObject()) << ")\n";
        ListShown(top->gameObject(), {});
    }
    for (Norvane::UIPanel* passing : PassingScreens())
        ListShown(passing->gameObject(), "over it " + passing->ClassName() + " (" + Named(passing->gameObject()) + ")");
    // What a tap reaches through the top screen: the screens drawn under it, then the objects of
    // the scenes that belong to no screen (a room's objects, the coffee house's places).
    bool under = top == nullptr;
    for (Norvane::UIPanel* p : PanelsTopFirst()) {
        if (p == top) {
            under = true;
            continue;
        }
        if (!under || !IsShownScreen(*p)) continue;
        ListReachable(ShownBelow(p->gameObject()),
                      std::string(top ? "under it " : "shown ") + p->ClassName() + " (" + Named(p->gameObject()) + ")");
    }
    for (std::size_t s = 0; s < runtime_.sceneCount(); ++s) {
        Engine::Scene* scene = runtime_.GetScene(s);
        if (!scene) continue;
        std::vector<Engine::GameObject*> objects;
        const std::function<void(Engine::GameObject*)> walk = [&](Engine::GameObject* go) {
            if (!go->activeInHierarchy() || go->IsDestroying() || go->GetComponent<Norvane::UIPanel>()) return;
            objects.push_back(go);
            for (std::size_t i = 0; i < go->childCount(); ++i) walk(go->GetChild(i));
        };
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (root) walk(root);
        ListReachable(objects, "in the scene " + Escaped(scene->name()));
    }
}

void ConsoleFrontEnd::ListScreens() {
    std::vector<Norvane::UIPanel*> panels = PanelsTopFirst();
    if (panels.empty()) {
        out_ << "no screens are open\n";
        return;
    }
    for (Norvane::UIPanel* p : panels) {
        const char* state = !p->gameObject()->activeInHierarchy() ? "hidden"
                            : ShowsAnything(p->gameObject()) ? "shown"
                                                             : "nothing shown";
        out_ << "  " << p->ClassName() << " (" << LevelName(p->uiLevel()) << ", " << state << ") "
             << Named(p->gameObject()) << "\n";
    }
}

// ---- acting ----

ConsoleFrontEnd::Reach ConsoleFrontEnd::ReachOf(const Engine::GameObject& object) {
    const Engine::TapReach tap = Engine::TapReach::Of(object);
    Reach reach;
    reach.point = tap.point;
    reach.onTop = tap.beside ? tap.cover : tap.onTop;
    reach.beside = tap.reached() && tap.beside;
    reach.outOfView = tap.miss == Engine::TapReach::Miss::OutOfView;
    reach.problem = tap.Problem(object, [](const Engine::GameObject* o) { return PathOf(o); });
    return reach;
}

bool ConsoleFrontEnd::Aim(std::string_view path, Engine::Vector2& point) {
    Engine::GameObject* go = Find(path);
    if (!go) {
        Error("nothing at '" + std::string(path) + "'");
        return false;
    }
    if (!go->activeInHierarchy()) {
        Error("'" + std::string(path) + "' is not shown");
        return false;
    }
    const Reach reach = ReachOf(*go);
    if (!reach.problem.empty()) {
        Error(reach.problem);
        return false;
    }
    if (reach.beside)
        out_ << fmt::format("aimed at ({:.0f}, {:.0f}) on {}", reach.point.x, reach.point.y, Named(go))
             << (reach.onTop ? ", beside " + Named(reach.onTop) + " over its centre" : std::string()) << "\n";
    point = reach.point;
    return true;
}

void ConsoleFrontEnd::Click(std::string_view path) {
    Engine::Vector2 point;
    if (!Aim(path, point)) return;
    Engine::Input::Attach(runtime_);
    Engine::Input::Tap(point);
    RunInputFrames();
}

void ConsoleFrontEnd::Type(std::string_view path, std::string_view text) {
    Engine::GameObject* go = Find(path);
    Engine::InputField* field = go ? go->GetComponent<Engine::InputField>() : nullptr;
    if (!field) {
        Error("no text box at '" + std::string(path) + "'");
        return;
    }
    if (!field->IsInteractable()) {
        Error("the text box at '" + std::string(path) + "' is disabled");
        return;
    }
    Engine::Ref<Engine::InputField> ref = field;
    field->ActivateInputField();
    Engine::Input::Attach(runtime_);
    Engine::Input::TypeText(text);
    RunInputFrames();
    if (Engine::InputField* still = ref.Get()) still->DeactivateInputField();
}

bool ConsoleFrontEnd::CentreOf(std::string_view path, Engine::Vector2& point) {
    Engine::GameObject* go = Find(path);
    if (!go) {
        Error("nothing at '" + std::string(path) + "'");
        return false;
    }
    if (!go->activeInHierarchy()) {
        Error("'" + std::string(path) + "' is not shown");
        return false;
    }
    auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
    if (!rect) {
        Error(PathOf(go) + " has no place on the screen");
        return false;
    }
    Engine::Canvas* canvas = Engine::Canvas::Of(go);
    if (canvas) canvas->rootCanvas()->FitToScreen();
    point = Engine::RectTransformUtility::CenterOnScreen(*rect, canvas ? canvas->eventCamera() : nullptr);
    return true;
}

void ConsoleFrontEnd::Drag(std::string_view from, std::string_view to) {
    Engine::Vector2 start, end;
    if (!Aim(from, start) || !CentreOf(to, end)) return;
    Engine::Input::Attach(runtime_);
    Engine::Input::Drag(start, end, kDragFrames);
    RunInputFrames();
}

void ConsoleFrontEnd::Pinch(std::string_view path, double scale) {
    Engine::Vector2 centre;
    if (!Aim(path, centre)) return;
    Engine::Input::Attach(runtime_);
    Engine::Input::Pinch(centre, kPinchDistance, static_cast<float>(kPinchDistance * scale), kDragFrames);
    RunInputFrames();
}

void ConsoleFrontEnd::WaitForFrame(double next) {
    if (pacer_) pacer_(next);
    else runtime_.clock().SleepUntil(next);
}

void ConsoleFrontEnd::Step(double seconds) {
    Engine::Clock& clock = runtime_.clock();
    const double frame = 1.0 / (runtime_.targetFrameRate() > 0 ? runtime_.targetFrameRate() : 60);
    const double longFrame = pacer_ ? kLongFrameSeconds : frame;
    const double start = clock.Now();
    const double end = start + seconds;
    while (clock.Now() < end && !QuitRequested()) {
        const double next = std::min(end, clock.Now() + (clock.Now() - start < kFullRateSeconds ? frame : longFrame));
        runtime_.RunFrame();
        WaitForFrame(next);
    }
}

void ConsoleFrontEnd::RunInputFrames() {
    const double frame = 1.0 / (runtime_.targetFrameRate() > 0 ? runtime_.targetFrameRate() : 60);
    for (int i = 0; i < kMaxInputFrames && !Engine::Input::idle() && !QuitRequested(); ++i) {
        const double next = runtime_.clock().Now() + frame;
        runtime_.RunFrame();
        WaitForFrame(next);
    }
    // One more frame so what the gesture started (a screen opening, a request) gets its turn.
    const double next = runtime_.clock().Now() + frame;
    runtime_.RunFrame();
    WaitForFrame(next);
}

}  // namespace Norvane::App
