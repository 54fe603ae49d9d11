#pragma once
// One numbered row of the milestone screen: the collect milestone and the reveal milestone of the
// same position, each in its cell.
#include "engine/Ref.h"
#include "festivals/secrets/SecretsRewardInfo.h"
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class Image;
}

namespace Norvane {

class ActivitySecretsRewardTypeItem;

class ActivitySecretsRewardItem : public ItemDataView {
public:
    static constexpr const char* NAME = "ActivitySecretsRewardItem";
    // The row number's sprite: "ActivitySecrets_num0" and the number, "ActivitySecrets_num00"
    // outside 0 to 9.
    static std::string NumberSprite(int index);

    std::string ComponentName() const override { return NAME; }
    void InitItem() override;
    // A SecretsRewardInfo fills the row; any other data is ignored.
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear();

    const SecretsRewardInfo& info() const { return _info; }
    Engine::Image* num() const;
    ActivitySecretsRewardTypeItem* item1() const;
    ActivitySecretsRewardTypeItem* item2() const;

private:
    SecretsRewardInfo _info;
    Engine::Ref<Engine::Image> num_;
    Engine::Ref<ActivitySecretsRewardTypeItem> item1_;
    Engine::Ref<ActivitySecretsRewardTypeItem> item2_;
};

}  // namespace Norvane
