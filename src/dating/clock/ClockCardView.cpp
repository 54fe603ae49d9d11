/*
 * Fills a card from a stored alarm, looking the ring's name up by id. Bind finds the texts once,
 * whether Awake or Init comes first.
 */
#include "dating/clock/ClockCardView.h"

#include "dating/clock/ClockSetting.h"
#include "dating/tables/ClockRingModel.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

void ClockCardView::Bind() {
    if (bound_) return;
    bound_ = true;
    sound = PanelParts::Get<Engine::Text>(gameObject(), "sound");
    time = PanelParts::Get<Engine::Text>(gameObject(), "time");
}

void ClockCardView::Init(const ClockSetting& setting) {
    Bind();
    const ClockRing* ring = ClockRingModel::Instance().GetClockRingById(setting.sound);
    if (Engine::Text* t = sound.Get()) t->SetText(ring ? ring->name : std::string());
    // Both parts are padded to two digits, so 7:05 reads "07 : 05".
    if (Engine::Text* t = time.Get()) t->SetText(fmt::format("{:02} : {:02}", setting.time.Hour(), setting.time.Minute()));
}

}  // namespace Norvane
