#pragma once
// The announcement board: a tab per valid notice of the notice table (the client's channel, the
// current server time), each notice a web page in the board's web view, some with a jump button
// into a feature. Opened from the event list on Level1 without data or fade. Every show lists
// the valid notices anew and selects the first; a notice counts as read 0.1 s (real time) after
// it was selected, and the board reports the event list's mark (ActivityPoint, 12001) as seen.
// While a message box is up the board's web view (a native view drawn above the game) is hidden.
//
// Parts by path: loopListView (rows "GameAnnounceItem"), webView, webViewContent, loadingCricle,
// errMsg, reloadBtn, jumpBtn (a JumpHelp), backBtn, homeBtn.
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <any>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
class Text;
class WebView;
}  // namespace Engine

namespace Norvane {

struct Notice;
class JumpHelp;

class GameAnnouncePanelData : public UIPanelData {};

class GameAnnouncePanel : public UIPanel {
public:
    static constexpr const char* NAME = "GameAnnouncePanel";
    // The event list's mark for the board.
    static constexpr int kActivityMark = 12001;
    // Seconds of real time between a notice's selection and its read flag.
    static constexpr double kReadDelay = 0.1;
    // The platform's "cancelled" page error, which the board ignores.
    static constexpr int kCancelledError = -999;

    // ---- state ----
    std::vector<const Notice*> validNotice;
    int curIdx = -1;

    void OnShow(const UIDataPtr& data) override;
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);
    void OnItemClick(int index, const std::any& data = {});
    void OnPageFinished(int statusCode, const std::string& url);
    void OnPageErrorReceived(int errorCode, const std::string& message);
    bool OnShouldClose();
    void OnReloadBtnClick();
    void OnbackBtnClick();
    void OnPanelShow(int key, const EventArgs& args);
    void OnPanelClose(int key, const EventArgs& args);

    // ---- parts ----
    Engine::LoopListView* loopListView() const;
    Engine::WebView* webView() const;
    Engine::GameObject* webViewContent() const;
    Engine::GameObject* loadingCricle() const;
    Engine::Text* errMsg() const;
    Engine::Button* reloadBtn() const;
    JumpHelp* jumpBtn() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void OnBeforeDestroy() override;

private:
    std::shared_ptr<GameAnnouncePanelData> mData;
    Engine::Ref<Engine::LoopListView> list_;
    Engine::Ref<Engine::WebView> webView_;
    Engine::Ref<Engine::GameObject> webViewContent_, loading_;
    Engine::Ref<Engine::Text> errMsg_;
    Engine::Ref<Engine::Button> reloadBtn_, backBtn_, homeBtn_;
    Engine::Ref<JumpHelp> jumpBtn_;
};

}  // namespace Norvane
