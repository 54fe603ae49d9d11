#pragma once
// The queue of panels that pop up on their own: reward panels, new-function announcements,
// character-property tips and toasts. Callers append entries; one routine, started with the
// manager, takes the entry with the lowest key (type x 100000 + id) each time the previous one
// has been dealt with, opens its panel and, for type-2 entries, waits until that panel has been
// closed. Entries with equal keys come out in the order they were queued.
//
//   PopWndManager::Instance()->PausePop(true);
//   PopWndManager::Instance()->OpenReward(data);
//   PopWndManager::Instance()->OpenNewFunc(12);
//   PopWndManager::Instance()->SetCallback([] { ... });   // once, when the queue runs empty
//   PopWndManager::Instance()->PausePop(false);
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"
#include "engine/Routine.h"
#include "ui/panels/UILevel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvane {

class UIPanel;
class UIPanelData;
class RewardPanelData;

struct PopWndParam {
    int id = 0;    // ordering key within a type: road-map node id, 0 for rewards, -1 for tips
    int type = 0;  // 0 tips, 1 tips that replace their own panel, 2 waited-for pop-ups
    // The panel's short class name, opened by it; for a screen of a feature above the queue, the
    // name of the entry that opens it (`open`).
    std::string wndName;
    UILevel uiLevel = UILevel::AlwayTop;
    std::shared_ptr<UIPanelData> uiPanelData;
    int sorting = 0;  // rank noted by the queueing operations; the order does not use it
    // Opens a feature's screen through its entry (OpenRewardBox, OpenFunctionUnlock) and gives
    // the panel; empty: the panel `wndName` is opened.
    std::function<UIPanel*()> open;

    std::int64_t Key() const { return static_cast<std::int64_t>(type) * 100000 + id; }
};

class PopWndManager : public ManagerBase, public ISingleton {
public:
    static constexpr const char* PREFIX = "Resources/Blueprints/UI/";
    static constexpr float kCheckInterval = 0.2f;
    static constexpr float kOpenSettle = 0.1f;

    static PopWndManager* Instance() { return ComponentSingletonProperty<PopWndManager>::Instance(); }

    void Init();
    void UnInit();
    void PausePop(bool pause);
    // False (logged "Callback 被占用") while another callback is registered; the first one stays.
    bool SetCallback(std::function<void()> callback);
    void FinishPopWnd();

    void OpenPanel(PopWndParam wndParam);
    void OpenPanel(int id, int type, std::string wndName, UILevel uiLevel, std::shared_ptr<UIPanelData> uiPanelData,
                   int sorting);
    void OpenReward(std::shared_ptr<RewardPanelData> uiData);
    void OpenNewFunc(int rewardId);
    void OpenTips(std::string wndName, UILevel uiLevel, std::shared_ptr<UIPanelData> uiPanelData, int type);
    // Removes every waiting entry of type 1.
    void ClearRP();

    bool paused() const { return _Pause; }
    bool running() const { return static_cast<bool>(_CheckCo); }
    const std::vector<PopWndParam>& waiting() const { return _popWndCache; }

    void OnSingletonInit() override;

private:
    Engine::Routine checkPopWindow();
    void StartCheck();

    std::vector<PopWndParam> _popWndCache;
    std::function<void()> _callback;
    bool _Pause = false;
    Engine::RoutineHandle _CheckCo;
};

}  // namespace Norvane
