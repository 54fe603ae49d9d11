#pragma once
// The interactive front end of the headless client: one command per line, read from a stream,
// answered on another. After every command it shows what a player sees and can use: the screen
// on top (its texts, text boxes, buttons with the texts they show, toggles with their state, the
// other controls, tap areas, what takes drags or drops, and the badges, each with the path that
// names it; a control a tap does not reach is marked with why: disabled, beyond its list's view,
// covered by what lies over its centre, beyond the screen's edge, or not to be hit), the passing screens over it (a toast, the message bar), and what a tap reaches
// through it (the screens drawn under it and the objects of the scenes: the big map's places, a
// room's objects), so a person or a script can play the client:
//
//   > step 2
//   screen LoginPanel (UIRoot/Level1/LoginPanel)
//     button UIRoot/Level1/LoginPanel/guestBtn "Guest"
//   > click UIRoot/Level1/LoginPanel/guestBtn
//
// Commands:
//   click PATH        taps the object as a finger would (where Engine::TapReach aims: its centre,
//                     a backdrop beside what lies over it) and runs the frames of the tap; when
//                     something else is on top there, no graphic of the object takes a tap at
//                     its centre, or its centre lies beyond the screen's edge, nothing is pressed
//                     and an error says why
//   type PATH TEXT    focuses the text box, types TEXT as keystrokes (appended, filtered by the
//                     box's content type and limit) and ends the editing
//   drag PATH PATH    presses the first object where a tap must reach it (as for click), moves
//                     the finger to the centre of the second over a few frames and lets go there
//                     (drag and drop)
//   step SECONDS      runs frames for that many seconds of the runtime's clock
//   screens           lists the open screens, top first, shown or hidden
//   show              shows the top screen again
//   help              lists the commands
//   quit              ends the session (so does the end of the input)
//   developer [TOOL]  (developer builds run with --developer) the developer button: opens a
//                     developer tool at Level3: the GM test screen (no TOOL, or "gm"), the GM
//                     switches ("switches"), the guide action test ("guide") or the UI
//                     demonstration menu ("demo")
//
// A PATH starts at a root of a scene ("UIRoot/Level1/LoginPanel/guestBtn"); a path that names
// nothing there is looked up below the top screen, then below the passing screens over it
// ("guestBtn"). Among children of one name a part "name" is the first shown one (the first of
// them when none is shown) and "name#N" the N-th shown one (1-based); PathOf and the listing
// write them so. Game time only moves in `step` and in the frames a click or a typed text needs,
// each frame paced by the pacer. Everything printed has its control characters and bytes that
// are not UTF-8 escaped, and nothing typed into a password or pin box, or into a box that is
// not there yet, is printed.
#include "engine/Math.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace Norvane {
class UIPanel;
}

namespace Norvane::App {

class ConsoleFrontEnd {
public:
    ConsoleFrontEnd(Engine::Runtime& runtime, std::ostream& out);

    // Reads commands until "quit", the end of the input or a quit request of the runtime.
    // Returns the process exit code (0).
    int Run(std::istream& in);
    // Runs one command line and shows the top screen; false when the session should end.
    bool Execute(std::string_view line);

    // Repeats each command after the prompt (for input that is not typed on a terminal).
    void SetEcho(bool on) { echo_ = on; }
    // A command line as it is repeated: control characters escaped, and the text typed into a
    // password or pin box masked.
    std::string EchoOf(std::string_view line) const;
    // The developer commands (only in developer builds; the program's --developer).
    void SetDeveloper(bool on);
    bool developer() const { return developer_; }
    // How the console waits for the start of the next frame (a real time on the runtime's
    // clock); by default the clock's SleepUntil. Tests on a manual clock pace it themselves.
    using Pacer = std::function<void(double nextFrame)>;
    void SetPacer(Pacer pacer) { pacer_ = std::move(pacer); }
    // Called with each command line Run reads, before and after it runs (tests look at the
    // screens a session shows).
    using Observer = std::function<void(std::string_view line, bool done)>;
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    void ShowTopScreen();
    void ListScreens();
    std::string Help() const;

    // The shown screen that is on top (drawn over the others, as a tap meets them), or nullptr.
    // A panel that shows nothing (every picture, text and control of it hidden) is not a screen
    // here, nor one that lets the screen under it show and take taps (UIPanel::CoversScreen).
    static Norvane::UIPanel* TopScreen();
    // The shown panels drawn over the top screen that do not cover it (toasts, the message bar),
    // top first.
    static std::vector<Norvane::UIPanel*> PassingScreens();
    // Whether the object is a tap area: a picture bound to a click, or to the release of a press,
    // without being a control (the new-message bar, the store's banner, a picture that opens
    // something), while its own picture takes taps.
    static bool IsTapArea(const Engine::GameObject& object);
    // "Root/child/.../name" from the object's scene root.
    static std::string PathOf(const Engine::GameObject* object);
    // The object at the path (from a scene root, else below the top screen), or nullptr.
    Engine::GameObject* Find(std::string_view path) const;

    // Where a finger meets a shown object (Engine::TapReach): the screen point a tap is aimed at
    // and what a tap at its centre meets first (for a backdrop aimed beside it, what lies over its
    // centre). `problem` is empty when the tap reaches the object; otherwise it says "PATH is
    // covered by PATH" or "PATH cannot be hit: why".
    struct Reach {
        Engine::Vector2 point;
        Engine::GameObject* onTop = nullptr;
        // A backdrop aimed beside onTop, which lies over its centre.
        bool beside = false;
        // A row of a list beyond the list's view: a finger drags the list to it first.
        bool outOfView = false;
        std::string problem;
    };
    static Reach ReachOf(const Engine::GameObject& object);

private:
    // "error: MESSAGE", escaped.
    void Error(std::string_view message);
    // Lists what is shown below root and what of it a finger can use, after the heading; an
    // empty heading is for the top screen, which is listed even when it shows nothing to list.
    void ListShown(Engine::GameObject* root, std::string heading);
    // Lists, under the heading, the objects of the list a tap reaches now, and those of them
    // beyond the screen's edge (a finger drags them in); nothing when none is reached.
    void ListReachable(const std::vector<Engine::GameObject*>& objects, const std::string& heading);
    // Where a tap on a shown object lands when it reaches the object; false (said) otherwise,
    // and a backdrop tapped beside what lies over it says where.
    bool Aim(std::string_view path, Engine::Vector2& point);
    void Click(std::string_view path);
    void Type(std::string_view path, std::string_view text);
    void Drag(std::string_view from, std::string_view to);
    // Two fingers where a tap on the object lands, spread to `scale` times their distance.
    void Pinch(std::string_view path, double scale);
    // The screen point of the centre of a shown object with a rectangle; false (said) otherwise.
    bool CentreOf(std::string_view path, Engine::Vector2& point);
    void Step(double seconds);
    // Runs frames until the scripted input has played out (bounded).
    void RunInputFrames();
    bool QuitRequested() const;
    void WaitForFrame(double next);

    Engine::Runtime& runtime_;
    std::ostream& out_;
    bool echo_ = false;
    bool developer_ = false;
    Pacer pacer_;
    Observer observer_;
};

}  // namespace Norvane::App
