/*
 * Starts an endless tween on the object's transform, ends it with the component, and exposes the
 * settings under their field names.
 */
#include "devtools/debug/AutoTestHelp.h"

#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace Norvane {

void AutoTestHelp::CalledByEditor() {
    Engine::Vector3 end = transform()->localPosition();
    // Only x changes: from (0, 2, 3) the move goes to (5, 2, 3).
    end.x = 5;
    // The target is what OnDestroy later finds the tween by; an endless loop would not finish on
    // its own.
    Engine::Tweens::LocalMove(transform(), end, 1).SetLoops(-1, Engine::LoopType::Yoyo).SetTarget(this);
}

void AutoTestHelp::ShowLog() { Engine::Log::Error("ShowLog"); }
void AutoTestHelp::ShowLog2() { Engine::Log::Error("ShowLog222"); }

void AutoTestHelp::OnDestroy() { Engine::Tweens::KillTarget(this); }

void AutoTestHelp::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("isOpenAutoTest", isOpenAutoTest);
    v.Field("isAutoClick", isAutoClick);
    v.Field("clickInterval", clickInterval);
    v.Field("otherInterval", otherInterval);
    v.Field("start_open_time", start_open_time);
    v.Field("start_ticks_time", start_ticks_time);
    v.Field("click_time", click_time);
    v.Field("other_click_time", other_click_time);
    v.Field("start_click_time", start_click_time);
    v.Field("bSwitch", bSwitch);
}

}  // namespace Norvane
