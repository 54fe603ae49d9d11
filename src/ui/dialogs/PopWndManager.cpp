/*
 * Feeds pop-up panels to the screen one after another from a single waiting list. The queueing
 * methods append entries, and the routine checkPopWindow sorts them, takes the first, opens it and
 * waits according to its type. Pausing keeps the routine from taking a further entry but does not
 * touch a panel that is already up. When the list is empty after an entry has been dealt with, the
 * registered callback runs once and is dropped.
 */
#include "ui/dialogs/PopWndManager.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/dialogs/NewFuncUnlockPanelData.h"
#include "ui/dialogs/OpenFunctionUnlock.h"
#include "ui/dialogs/OpenRewardBox.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"

#include <algorithm>

namespace Norvane {

void PopWndManager::OnSingletonInit() {
    _popWndCache.clear();
    Engine::Log::Info("OnSingletonInit");
    StartCheck();
}

// The stored handle is how PausePop and running() tell whether a routine exists.
void PopWndManager::StartCheck() { _CheckCo = StartCoroutine(checkPopWindow()); }

void PopWndManager::Init() {
    // After UnInit the handle is empty, so unpausing here also starts the routine again.
    PausePop(false);
    _popWndCache.clear();
    _callback = nullptr;
}

void PopWndManager::UnInit() {
    StopAllCoroutines();
    // Reset by hand so that a later PausePop(false) sees no routine and starts one.
    _CheckCo = {};
    _popWndCache.clear();
    _callback = nullptr;
}

void PopWndManager::PausePop(bool pause) {
    Engine::Log::Info("Popwnd {0}", pause);
    _Pause = pause;
    // Starting only on an empty handle keeps repeated unpausing from putting a second routine on
    // the same list.
    if (!pause && !_CheckCo) StartCheck();
}

bool PopWndManager::SetCallback(std::function<void()> callback) {
    if (_callback) {
        Engine::Log::Error("Callback 被占用");
        return false;
    }
    _callback = std::move(callback);
    return true;
}

void PopWndManager::FinishPopWnd() {
    // Cleared before the call: the callback may register the next one.
    auto callback = std::move(_callback);
    // A moved-from std::function is in an unspecified state; without this, SetCallback could still
    // find the place taken.
    _callback = nullptr;
    if (callback) callback();
}

void PopWndManager::OpenPanel(PopWndParam wndParam) { _popWndCache.push_back(std::move(wndParam)); }

void PopWndManager::OpenPanel(int id, int type, std::string wndName, UILevel uiLevel,
                              std::shared_ptr<UIPanelData> uiPanelData, int sorting) {
    OpenPanel(PopWndParam{id, type, std::move(wndName), uiLevel, std::move(uiPanelData), sorting, {}});
}

namespace {

// The opener of a screen that an entry opens: the panel it hands back.
template <class Entry, class Data>
std::function<UIPanel*()> ThroughEntry(std::shared_ptr<Data> data) {
    // Runs when the routine reaches the entry, not when it is queued. The callback writes to a
    // local of this lambda, so the panel has to be handed over before Ports::Call returns;
    // otherwise the result is null.
    return [data = std::move(data)]() -> UIPanel* {
        Engine::Ref<UIPanel> opened;
        Entry entry;
        entry.data = data;
        entry.opened = [&opened](UIPanel* panel) { opened = panel; };
        if (!Ports::Call(entry)) Engine::Log::Warn("PopWnd: nobody opens {0}", Entry::port.name);
        return opened.Get();
    };
}

}  // namespace

void PopWndManager::OpenReward(std::shared_ptr<RewardPanelData> uiData) {
    // The key is 2 x 100000 + 0 = 200000, so a reward comes before the announcement of node 12
    // (200012). The data is copied here because the next line moves it into the opener.
    PopWndParam param{0, 2, std::string(OpenRewardBox::port.name), UILevel::AlwayTop, uiData, 1, {}};
    param.open = ThroughEntry<OpenRewardBox>(std::move(uiData));
    OpenPanel(std::move(param));
}

void PopWndManager::OpenNewFunc(int rewardId) {
    Engine::Log::Info("OpenNewFunc1 : {0}", rewardId);
    // Looks at waiting entries only: an announcement already taken out and on screen does not stop
    // the same id from being queued again.
    for (const auto& p : _popWndCache)
        if (p.id == rewardId) return;
    Engine::Log::Info("OpenNewFunc2 : {0}", rewardId);
    auto node = DialogTables::RoadNodeOf(rewardId);
    if (!node) {
        Engine::Log::Warn("OpenNewFunc: no road-map node {0}", rewardId);
        return;
    }
    if (node->Type == 3 || (node->Type == 2 && node->Icon == -1)) return;
    auto data = std::make_shared<NewFuncUnlockPanelData>();
    data->rpRewardId = rewardId;
    // Type 2 gives 3, type 1 gives 2, the rest 0. Announcements still come out by node id.
    const int sorting = node->Type == 2 ? 3 : node->Type == 1 ? 2 : 0;
    PopWndParam param{rewardId, 2, std::string(OpenFunctionUnlock::port.name), UILevel::Level3, data, sorting, {}};
    param.open = ThroughEntry<OpenFunctionUnlock>(std::move(data));
    OpenPanel(std::move(param));
}

void PopWndManager::OpenTips(std::string wndName, UILevel uiLevel, std::shared_ptr<UIPanelData> uiPanelData,
                             int type) {
    // With id -1, type 0 has key -1 and type 1 has 99999, so both go ahead of rewards at 200000.
    OpenPanel(-1, type, std::move(wndName), uiLevel, std::move(uiPanelData), 0);
}

void PopWndManager::ClearRP() {
    std::erase_if(_popWndCache, [](const PopWndParam& p) { return p.type == 1; });
}

Engine::Routine PopWndManager::checkPopWindow() {
    for (;;) {
        // The pause flag is read only here, between entries; an idle queue notices a new entry
        // after at most about kCheckInterval.
        if (_popWndCache.empty() || _Pause) {
            co_await Engine::WaitSeconds(kCheckInterval);
            continue;
        }
        // Stable, so entries with equal keys come out in the order they were queued.
        std::stable_sort(_popWndCache.begin(), _popWndCache.end(),
                         [](const PopWndParam& a, const PopWndParam& b) { return a.Key() < b.Key(); });
        // Moved out and erased before opening, since the list may grow or be cleared while the
        // routine waits on this entry.
        PopWndParam param = std::move(_popWndCache.front());
        _popWndCache.erase(_popWndCache.begin());

        if (param.type == 1) UIMgr::ClosePanel(param.wndName);
        Engine::Ref<UIPanel> opened;
        if (param.open) opened = param.open();
        else UIMgr::OpenPanel(PREFIX + param.wndName, param.uiLevel, param.uiPanelData, "", false, false);

        if (param.type == 2) {
            co_await Engine::WaitSeconds(kOpenSettle);
            Engine::Ref<UIPanel> panel = param.open ? opened : Engine::Ref<UIPanel>(UIMgr::GetPanel(param.wndName));
            // A panel that failed to open is logged and skipped, so it cannot hold up the entries
            // behind it.
            if (!panel) Engine::Log::Warn("PopWnd: {0} is not open, moving on", param.wndName);
            while (panel && !panel->IsDestroyed()) co_await Engine::NextFrame();
        } else if (param.type == 1) {
            co_await Engine::WaitSeconds(kOpenSettle);
            co_await Engine::NextFrame();
        } else {
            co_await Engine::NextFrame();
        }
        // Reached only after an entry was handled: a callback registered while nothing is queued
        // waits for the next entry to finish.
        if (_popWndCache.empty()) FinishPopWnd();
    }
}

}  // namespace Norvane
