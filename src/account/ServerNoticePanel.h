#pragma once
// The server's scrolling notices: a one-line bar on the topmost layer that scrolls the texts of
// the server's notice push one after another, each from the right edge (x 750) until it has left
// on the left, at `speed` units a second. The bar fades in (0.3 s) for the first text and out
// (0.3 s) once the last one has gone; texts that arrive meanwhile wait in arrival order. The
// common service opens it (AlwayTop, no data, no fade) on the first push and it stays open,
// faded out, until a restart tears the UI down. Parts: bg (the bar, faded), notice (the text).
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <deque>
#include <string>

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class ServerNoticePanelData : public UIPanelData {};

class ServerNoticePanel : public UIPanel {
public:
    static constexpr const char* NAME = "ServerNoticePanel";
    static constexpr int kSortIndex = 22510;
    static constexpr float kStartX = 750;
    static constexpr float kFade = 0.3f;

    // ---- state ----
    std::deque<std::string> noticeList;
    bool isShowing = false;
    float speed = 100;

    void OnShow(const UIDataPtr& data) override;
    void OnUpdateServerNoticeData(int key, const EventArgs& args);

    Engine::GameObject* bg() const;
    Engine::Text* notice() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    Engine::Routine ShowNotice();

    std::shared_ptr<ServerNoticePanelData> mData;
    bool running_ = false;
    Engine::Ref<Engine::GameObject> bg_;
    Engine::Ref<Engine::Text> notice_;
};

}  // namespace Norvane
