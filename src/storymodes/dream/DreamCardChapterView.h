#pragma once
// One chapter of the selected card on the dream page: its normal, next and locked looks, the
// chapter number, the chat mark, the idle and unlock effects and the button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/panels/PanelParts.h"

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
        chapter = PanelParts::Get<Engine::GameObject>(root, "chapter");
        chapter_num = PanelParts::Get<Engine::Image>(root, "chapter_num");
        unlocking = PanelParts::Get<Engine::GameObject>(root, "unlocking");
        locked = PanelParts::Get<Engine::GameObject>(root, "locked");
        message = PanelParts::Get<Engine::GameObject>(root, "message");
        surprise = PanelParts::Get<Engine::GameObject>(root, "surprise");
        point = PanelParts::Get<Engine::GameObject>(root, "point");
        button = PanelParts::Get<Engine::Button>(root, "button");
        // The effects are added by the page (absent on a bare template): looked up, never made.
        efxStay = PanelParts::Find<Engine::GameObject>(root, std::string("point/") + kIdleEffect);
        efxUnlock = PanelParts::Find<Engine::GameObject>(root, std::string("locked/") + kUnlockEffect);
    }

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
