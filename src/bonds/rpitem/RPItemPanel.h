#pragma once
// The character's answer when the player uses one of its resonance items: the character's block
// (one of four) with a line drawn at random among the lines that fit the item's rarity and the
// character's RP. Opened by name by the bag's item detail on Level2 with fade, with
// RPItemPanelData { chr, rare, rp }. A tap on the cover closes it, but only after one second of
// real time. Without a fitting line the block shows an empty text.
//
// Parts: cover (button over the blurred backdrop), tavin / tavin_text (character 1), quen /
// quen_text (2), mirel / mirel_text (3), sorra / sorra_text (4).
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "items/followups/RPItemPanelData.h"
#include "ui/panels/UIPanel.h"

#include <array>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class RPItemPanel : public UIPanel {
public:
    static constexpr double kTapGuardSeconds = 1.0;
    static constexpr std::array<const char*, 4> kBlocks{"tavin", "quen", "mirel", "sorra"};

    void OncoverClick();
    Engine::Button* cover() const;
    // The block of character i + 1 and its text.
    Engine::GameObject* block(int i) const;
    Engine::Text* blockText(int i) const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    Engine::Routine OpenCoverLater();

    std::shared_ptr<RPItemPanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    std::array<Engine::Ref<Engine::Text>, 4> texts_{};
};

}  // namespace Norvane
