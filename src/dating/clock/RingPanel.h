#pragma once
// The character's unlocked rings by group, to listen to: a click previews a ring (a second click
// stops it) and clears its badge; it chooses nothing.
//
// Parts: cover, back, tag_group (tab0..tab2), ringList/ringTemplate (CharacterClockRingView),
// no_ring; topRoot for the shared top bar.
#include "ui/panels/UIPanel.h"

#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class CharacterClockRingView;
class RingPanelData;
class TableGroup;
struct Character;

class RingPanel : public UIPanel {
public:
    void OnTableClick(int idx);
    void OnBack();

    const Character* characterData = nullptr;
    std::shared_ptr<SprotoType::CharacterData> characterInfo;
    int playingId = -1;
    std::vector<Engine::Ref<CharacterClockRingView>> rows;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnApplicationPause(bool paused) override;

private:
    std::shared_ptr<RingPanelData> mData;
};

}  // namespace Norvane
