#pragma once
// One chapter of the selected card on the dream page: its normal, next and locked looks, the
// chapter number, the chat mark, the idle and unlock effects and the button.
#include "engine/Component.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Norvane {

struct DreamChapter;

class DreamCardChapterView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DreamCardChapterView";
    static constexpr const char* kIdleEffect = "Effect_Dream_temple";
    static constexpr const char* kUnlockEffect = "Effect_Dream_templeClick";

    const DreamChapter* data = nullptr;
    Engine::Ref<Engine::GameObject> chapter, unlocking, locked, message, surprise, point, efxStay, efxUnlock;
    Engine::Ref<Engine::Image> chapter_num;
    Engine::Ref<Engine::Button> button;

    void Bind() {
        if (bound_) return;
        bound_ = true;
        Engine::GameObject* root = gameObject();
        chapter = Engine::Find<Engine::GameObject>(root, "chapter");
        chapter_num = Engine::Find<Engine::Image>(root, "chapter_num");
        unlocking = Engine::Find<Engine::GameObject>(root, "unlocking");
        locked = Engine::Find<Engine::GameObject>(root, "locked");
        message = Engine::Find<Engine::GameObject>(root, "message");
        surprise = Engine::Find<Engine::GameObject>(root, "surprise");
        point = Engine::Find<Engine::GameObject>(root, "point");
        button = Engine::Find<Engine::Button>(root, "button");
        // The effects are added by the page (absent on a bare template): looked up, never made.
        efxStay = Engine::FindChild(root, std::string("point/") + kIdleEffect);
        efxUnlock = Engine::FindChild(root, std::string("locked/") + kUnlockEffect);
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
