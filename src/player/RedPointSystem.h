#pragma once
// The red-point badges of every screen. The RedPoint table says where each badge sits and which
// data service decides it; the system places the badge objects under their holders, named after
// their template, and shows or hides them by asking the services (Proxy::GetRedPoint with the
// panel's redPointData).
//
// A screen's badges are refreshed at once when it is shown (OnPanelShow) or reports a change of
// its badge context (OnPanelUpdate with its name); hiding or closing a panel, a change of the
// chat lists and every server push flag a check of the top panel, which a routine runs on a
// 0.1-s game-time tick at most once per second of real time.
//
// A manager of the start-up order (ManagerId::RedPointSystem): Instance() makes it and registers
// the listeners, Init() takes the rows and starts the tick, UnInit() disposes it. Main thread only.
#include "core/events/EventSubscriptions.h"
#include "core/services/BadgeContext.h"
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"
#include "engine/Routine.h"
#include "player/RedPointModel.h"

#include <string>
#include <vector>

namespace Norvane {

class RedPointSystem : public ManagerBase, public ISingleton {
public:
    static constexpr float TickSeconds = 0.1f;

    static RedPointSystem* Instance() { return ComponentSingletonProperty<RedPointSystem>::Instance(); }
    // Registers Init and UnInit in the start-up's manager order.
    static void RegisterManager();

    void OnSingletonInit() override;
    void Init();
    static void UnInit();

    // Refreshes every badge of the window now.
    void Check(const std::string& window);
    // Flags a check of the top panel for the next tick.
    void CheckTop() { needCheck = true; }

    // The state of a row list: the first true ordinary row lights it, the first false gate row
    // switches it off; otherwise off.
    static bool GetActive(const std::vector<const RedPoint*>& rows, const BadgeContext& data);
    static bool GetActiveIncludeChild(int redPointId, const BadgeContext& data);
    // The row's own condition: false without a service, else the service's answer.
    static bool CheckCondition(const RedPoint& row, const BadgeContext& data);

    const std::vector<RedPoint>& Rows() const { return rows_; }

    bool needCheck = false;
    float checkInterval = 1.0f;  // seconds of real time between timed checks
    double check_time = 0;      // real time since start-up of the last timed check

protected:
    void OnDestroy() override;

private:
    Engine::Routine Tick();
    void StopListening();

    std::vector<RedPoint> rows_;
    EventSubscriptions subscriptions_;
};

}  // namespace Norvane
