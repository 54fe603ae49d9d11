#pragma once
// One row of a dialogue backlog (the standing-picture player, the simple dialog box, the date
// player): the speaker's name in size 22 above the line in size 26, each in its colour, and a
// button that replays the line's voice when it had one.
//
// Template values (paths below the row): "text", "whileImageObj" (the divider the owner hides on
// the last row), "sound".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/spd/StandingPicDialogLog.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Norvane {

class ChatLogItem : public Engine::Component {
public:
    static constexpr const char* kTypeName = "ChatLogItem";
    // The seconds the backlog takes to scroll to its end.
    static constexpr float kScrollTime = 0.1f;

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::GameObject> whileImageObj;
    Engine::Ref<Engine::Button> sound;

    // The rich text a line shows as.
    static std::string Format(const StandingPicDialogLog& data);
    void Init(const StandingPicDialogLog& data);
    // The backlog: one row a line below the row template (copies of it, the divider on every row
    // but the last), and the list scrolled to its end over kScrollTime.
    static void ShowBacklog(ChatLogItem* temple, const std::vector<StandingPicDialogLog>& lines,
                            Engine::ScrollRect* scroll);

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    std::string textPath_ = "text", dividerPath_ = "whileImageObj", soundPath_ = "sound";
    bool bound_ = false;
};

}  // namespace Norvane
