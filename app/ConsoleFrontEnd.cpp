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
#include "engine/ui/Text.h"
#include "ui/panels/UIPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace norvane {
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

bool UnderAny(const Engine::GameObject* go, const Engine::GameObject* stop, bool (*has)(const Engine::GameObject*)) {
    for (Engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
        if (t->gameObject() == stop) return false;
        if (has(t->gameObject())) return true;
    }
    return false;
}

bool IsSelfOrBelow(const Engine::GameObject* go, const Engine::GameObject* ancestor) {
    for (const Engine::GameObject* o = go; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

bool IsControl(const Engine::GameObject* go) {
    return go->GetComponent<Engine::Button>() || go->GetComponent<Engine::InputField>();
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') (out += '\\') += c;
        else out += c;
    }
    return out + '"';
}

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

// Input repeated on the terminal: control characters (ESC and the like, C0, DEL and C1) as
// escapes, so the input cannot move the cursor, clear the screen or retitle the window.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            out += fmt::format("\\x{:02x}", c);
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The label of a button: the first shown text below it.
std::string LabelOf(const Engine::GameObject* button) {
    for (Engine::Text* t : button->GetComponentsInChildren<Engine::Text>(false))
        if (t->enabled()) return t->visibleText();
    return {};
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

// Top first: the higher layer, then the later one in tree order (the newest of a layer).
std::vector<Norvane::UIPanel*> PanelsTopFirst() {
    std::vector<Norvane::UIPanel*> panels = AllPanels();
    std::reverse(panels.begin(), panels.end());
    std::stable_sort(panels.begin(), panels.end(), [](Norvane::UIPanel* a, Norvane::UIPanel* b) {
        return static_cast<int>(a->uiLevel()) > static_cast<int>(b->uiLevel());
    });
    return panels;
}

}  // namespace

ConsoleFrontEnd::ConsoleFrontEnd(Engine::Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}

void ConsoleFrontEnd::SetDeveloper(bool on) { developer_ = on && Engine::kDeveloperBuild; }

std::string ConsoleFrontEnd::Help() const {
    std::string help =
        "commands:\n"
        "  click PATH        tap the object at PATH\n"
        "  type PATH TEXT    type TEXT into the text box at PATH\n"
        "  drag PATH PATH    drag the object at the first PATH onto the second\n"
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
        if (!Execute(line)) break;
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
        if (field && IsSecret(*field) && !rest.empty()) {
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
            out_ << "error: click needs a PATH\n";
            return true;
        }
        Click(rest);
    } else if (cmd == "type") {
        std::string_view path = NextWord(rest);
        if (path.empty()) {
            out_ << "error: type needs a PATH and a TEXT\n";
            return true;
        }
        Type(path, rest);
    } else if (cmd == "drag") {
        std::string_view from = NextWord(rest);
        std::string_view to = NextWord(rest);
        if (from.empty() || to.empty() || !rest.empty()) {
            out_ << "error: drag needs two PATHs\n";
            return true;
        }
        Drag(from, to);
    } else if (cmd == "developer" && developer_) {
        const std::string_view tool = Trim(rest);
        if (!Norvane::DevtoolsFeature::OpenDeveloperTool(tool)) {
            out_ << "error: no developer tool '" << tool << "' (" << Norvane::DevtoolsFeature::DeveloperToolNames()
                 << ")\n";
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
            out_ << "error: step needs a number of seconds from 0 to " << kMaxStepSeconds << ", not '" << value
                 << "'\n";
            return true;
        }
        Step(seconds);
    } else {
        out_ << "error: unknown command '" << Escaped(cmd) << "' ('help' lists the commands)\n";
        return true;
    }
    ShowTopScreen();
    return !QuitRequested();
}

bool ConsoleFrontEnd::QuitRequested() const { return runtime_.quitRequested(); }

// ---- looking ----

Norvane::UIPanel* ConsoleFrontEnd::TopScreen() {
    for (Norvane::UIPanel* p : PanelsTopFirst())
        if (p->CoversScreen() && p->gameObject()->activeInHierarchy() && ShowsAnything(p->gameObject())) return p;
    return nullptr;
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
    if (Norvane::UIPanel* top = TopScreen()) return Below(top->gameObject(), path);
    return nullptr;
}

void ConsoleFrontEnd::ShowTopScreen() {
    Norvane::UIPanel* top = TopScreen();
    if (!top) {
        out_ << "no screen is shown (scene " << runtime_.activeScene().name() << ")\n";
        return;
    }
    Engine::GameObject* root = top->gameObject();
    out_ << "screen " << top->ClassName() << " (" << PathOf(root) << ")\n";
    for (Engine::Text* text : root->GetComponentsInChildren<Engine::Text>(false)) {
        Engine::GameObject* go = text->gameObject();
        if (!text->enabled() || IsControl(go) || UnderAny(go, root, &IsControl)) continue;
        const std::string shown = text->visibleText();
        if (shown.empty()) continue;
        out_ << "  text   " << PathOf(go) << " " << Quoted(shown) << "\n";
    }
    for (Engine::InputField* field : root->GetComponentsInChildren<Engine::InputField>(false)) {
        out_ << "  input  " << PathOf(field->gameObject()) << " " << Quoted(ShownValue(*field));
        if (!field->IsInteractable()) out_ << " (disabled)";
        out_ << "\n";
    }
    for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(false)) {
        out_ << "  button " << PathOf(button->gameObject());
        if (std::string label = LabelOf(button->gameObject()); !label.empty()) out_ << " " << Quoted(label);
        if (!button->IsInteractable()) out_ << " (disabled)";
        out_ << "\n";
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
             << PathOf(p->gameObject()) << "\n";
    }
}

// ---- acting ----

ConsoleFrontEnd::Reach ConsoleFrontEnd::ReachOf(const Engine::GameObject& object) {
    Reach reach;
    const std::string path = PathOf(&object);
    Engine::Canvas* canvas = Engine::Canvas::Of(&object);
    const Engine::Collider* collider = object.GetComponent<Engine::Collider>();
    if (!canvas && collider && collider->isActiveAndEnabled() && !collider->isTrigger()) {
        // A scene object: a tap meets it where a casting camera shows its collider's centre.
        if (!Engine::PhysicsRaycaster::ScreenPointOf(*collider, reach.point)) {
            reach.problem = path + " cannot be hit: no camera that takes taps shows it";
            return reach;
        }
    } else {
        auto* rect = dynamic_cast<Engine::RectTransform*>(object.transform());
        if (!rect) {
            reach.problem = path + " cannot be hit: it has no place on the screen";
            return reach;
        }
        if (rect->size().x <= 0 || rect->size().y <= 0) {
            reach.problem = path + " cannot be hit: its rectangle has no size";
            return reach;
        }
        if (!canvas) {
            reach.problem = path + " cannot be hit: it is on no canvas and has no collider";
            return reach;
        }
        canvas->rootCanvas()->FitToScreen();
        reach.point = Engine::RectTransformUtility::CenterOnScreen(*rect, canvas->eventCamera());
    }
    const std::vector<Engine::RaycastResult> hits = Engine::EventSystem::RaycastAll(reach.point);
    reach.onTop = hits.empty() ? nullptr : hits.front().gameObject.Get();
    // A finger only touches the glass: a centre beyond the screen's edge is not tapped, even
    // though the object's graphic would take a ray cast there.
    if (reach.point.x < 0 || reach.point.y < 0 || reach.point.x > Engine::Screen::width() ||
        reach.point.y > Engine::Screen::height()) {
        reach.problem = fmt::format("{} cannot be hit: its centre ({:.0f}, {:.0f}) is off the {}x{} screen", path,
                                    reach.point.x, reach.point.y, Engine::Screen::width(), Engine::Screen::height());
        return reach;
    }
    if (reach.onTop && IsSelfOrBelow(reach.onTop, &object)) return reach;
    const bool hitBelow = std::any_of(hits.begin(), hits.end(), [&](const Engine::RaycastResult& hit) {
        const Engine::GameObject* go = hit.gameObject.Get();
        return go && IsSelfOrBelow(go, &object);
    });
    if (hitBelow) reach.problem = path + " is covered by " + PathOf(reach.onTop);
    else reach.problem = path + " cannot be hit: no graphic of it takes a tap at its centre";
    return reach;
}

bool ConsoleFrontEnd::Aim(std::string_view path, Engine::Vector2& point) {
    Engine::GameObject* go = Find(path);
    if (!go) {
        out_ << "error: nothing at '" << path << "'\n";
        return false;
    }
    if (!go->activeInHierarchy()) {
        out_ << "error: '" << path << "' is not shown\n";
        return false;
    }
    const Reach reach = ReachOf(*go);
    if (!reach.problem.empty()) {
        out_ << "error: " << reach.problem << "\n";
        return false;
    }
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
        out_ << "error: no text box at '" << path << "'\n";
        return;
    }
    if (!field->IsInteractable()) {
        out_ << "error: the text box at '" << path << "' is disabled\n";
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
        out_ << "error: nothing at '" << path << "'\n";
        return false;
    }
    if (!go->activeInHierarchy()) {
        out_ << "error: '" << path << "' is not shown\n";
        return false;
    }
    auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
    if (!rect) {
        out_ << "error: " << PathOf(go) << " has no place on the screen\n";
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

}  // namespace norvane
