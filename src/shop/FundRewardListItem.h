#pragma once
// One reward level of the fund screen's list: the level number ("{0}级"), the picture and count
// of the level's first reward item (the count's frame only for more than one), the stage
// background (passed, current or ahead of the character's fund level), a glow while the level
// can be claimed, a lock and grey cover while it cannot (not bought, or not reached) and the
// received mark once claimed. The chosen row stands taller (175) than the others (157). Entry
// data: a const RPFund*; a level whose reward has no item shows no picture and no count.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct RPFund;

class FundRewardListItem : public ItemDataView {
public:
    static constexpr const char* NAME = "FundRewardListItem";
    static constexpr const char* kCurrentGlow = "Effect_Fund_Item02";
    static constexpr const char* kPassedGlow = "Effect_Fund_Item03";
    static constexpr float kEffectScale = 1.6f;

    // The panel sort order the effects of the row are placed at.
    int SortingLayer = 0;

    std::string ComponentName() const override { return NAME; }
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void RefreshItemData(int curIdx, const std::any& data) override;
    void RefreshData(int curIdx);
    void Clear();

    const RPFund* rpFundData() const { return _RPFundData; }
    Engine::Image* itembg() const;
    Engine::Image* itemicon() const;
    Engine::Text* itemnum() const;
    Engine::Image* itemgray() const;
    Engine::Image* itemhavegot() const;
    Engine::Text* itemrewardlevel() const;
    Engine::Image* itemlock() const;

private:
    const RPFund* _RPFundData = nullptr;
    Engine::Ref<Engine::Image> itembg_, itemicon_, itemgray_, itemhavegot_, itemlock_;
    Engine::Ref<Engine::Text> itemnum_, itemrewardlevel_;
};

}  // namespace Norvane
