#pragma once
// An entry of the deep diving result page's topic and entry lists: one text, `topic`, that
// shows the item row's name.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Norvane {

struct RewardItem;

class DeepDivingSettlementTopicView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "DeepDivingSettlementTopicView";

    Engine::Ref<Engine::Text> topic;

    // An item without a row shows an empty text.
    void Init(const RewardItem& item);

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
