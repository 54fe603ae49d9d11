/*
 * Builds one character's ring list from the unlocked ids it was opened with, and plays a ring when
 * its row is clicked. InitUI has to run first: it sets the data that the later handlers read
 * without a check, and ends by selecting the first tab. Each tab click filters the ring table and
 * fills the rows again, and the row handlers all work on the panel's one playingId. Going back and
 * an application pause both stop the clock sound.
 */
#include "dating/clock/RingPanel.h"

#include "dating/DatingViews.h"
#include "dating/clock/CharacterClockRingView.h"
#include "dating/clock/ClockManager.h"
#include "dating/clock/ClockViews.h"
#include "dating/clock/RingPanelData.h"
#include "dating/tables/ClockRingModel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "tables/CharacterModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

using DatingViews::SetShown;

void RingPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RingPanelData>(data);
    // Data of another type, or none, is replaced by a default object: character 0 and no unlocked
    // ids, so the list comes out empty and no_ring is shown.
    if (!mData) mData = std::make_shared<RingPanelData>();
    // The top bar and tab callbacks hold this Ref and test Get() before use, so a call that comes
    // after the panel has gone does nothing.
    Engine::Ref<RingPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::None,
                                                      [self] {
                                                          if (RingPanel* p = self.Get()) p->OnBack();
                                                      }),
                                     PanelParts::Get<Engine::GameObject>(gameObject(), "topRoot")->transform());
    UIBlur::GenerateBlurBackground(PanelParts::Get<Engine::Button>(gameObject(), "cover"), false);
    characterData = CharacterModel::Instance().GetCharacterById(mData->character);
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    characterInfo = player ? player->GetCharacterInfoById(mData->character) : nullptr;
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "ringList/ringTemplate"), false);
    TableGroup* tabs = ClockViews::Tabs(PanelParts::Get<Engine::GameObject>(gameObject(), "tag_group"), 3);
    tabs->InitChild(0, [self](int i) {
        if (RingPanel* p = self.Get()) p->OnTableClick(i);
    });
    // Selected only once the tab callback and characterInfo are in place: the list is filled
    // through that callback and reads characterInfo for the lover state.
    tabs->OnTableClick(0);
}

void RingPanel::RegisterUIEvent() {
    for (const char* path : {"cover", "back"})
        UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), path), this, [this] { OnBack(); });
}

void RingPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    redPointData = MainRedPointData{mData->character, 0, 0};
}

// The flag is not looked at, so the sound stops for either value.
void RingPanel::OnApplicationPause(bool) { ClockManager::StopClockSound(); }

// Tabs count from 0 and ring types from 1, so tab 0 asks for type 1 and tab 2 for type 3. Of those
// rings only the ones in the unlocked ids are kept, in the model's order: with 3, 5, 7 in the
// group and 3, 7 unlocked, the rows are 3 and 7.
void RingPanel::OnTableClick(int idx) {
    std::vector<const ClockRing*> list;
    for (const ClockRing* ring : ClockRingModel::Instance().GetClockRingByCharacterAndType(mData->character, idx + 1))
        if (std::find(mData->unlocked.begin(), mData->unlocked.end(), ring->id) != mData->unlocked.end())
            list.push_back(ring);
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "no_ring"), list.empty());
    // The Refs of the tab shown before are dropped here, so rows holds the current tab's rows
    // alone.
    rows.clear();
    const bool isLover = characterInfo && characterInfo->cp_state() == 1;
    auto* templ = PanelParts::Get<CharacterClockRingView>(gameObject(), "ringList/ringTemplate");
    UIRows::FillGroupView<CharacterClockRingView>(templ, static_cast<int>(list.size()), [&](int i, CharacterClockRingView* row) {
        const ClockRing* ring = list[static_cast<std::size_t>(i)];
        row->gameObject()->SetActive(true);
        row->Init(*ring, isLover, false);
        Engine::Ref<RingPanel> self(this);
        Engine::Ref<CharacterClockRingView> rowRef(row);
        // The click handler outlives this function, while list is a local, so it takes the id by
        // value and looks the ring up again when clicked.
        const int ringId = ring->id;
        UIInput::AddOnClickEvent(row->button.Get(), this, [self, rowRef, ringId] {
            RingPanel* p = self.Get();
            const ClockRing* r = ClockRingModel::Instance().GetClockRingById(ringId);
            if (!p || !r) return;
            // A row that has gone only skips the hiding of its badge; the click still counts and
            // the preview still toggles.
            if (CharacterClockRingView* v = rowRef.Get()) SetShown(v->hint.Get(), false);
            ServerRedPoints::ClickRedPoint(RedPointModuleType::Clock, ringId);
            QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{p->gameObject()->name()});
            // playingId belongs to the panel, not to the row, so a click after a change of tab
            // still meets the id left by the preview before it.
            ClockViews::TogglePreview(p->playingId, *r);
        });
        rows.emplace_back(row);
    });
}

void RingPanel::OnBack() {
    ClockManager::StopClockSound();
    CloseSelf(true);
}

NORVANE_REGISTER_PANEL(RingPanel)

}  // namespace Norvane
