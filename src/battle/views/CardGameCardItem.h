#pragma once
// A row of the healing space's stage list: the card of one healing stage, glowing infected until
// it is healed, with the card battle's new-card badge. Its click data is the stage (a
// `const Mission*`). The row rents its card view from the pool and returns it when the row is
// destroyed (while the pool exists; otherwise the view goes with the row).
//
// Parts by path: cardroot, redPoint.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

class CardGameCard;

class CardGameCardItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "CardGameCardItem";
    static void RegisterType();

    // data: the stage row (const Mission*).
    void SetItemData(const std::any& data, int index, int curIdx) override;

    Engine::Ref<CardGameCard> _CardGameCard;
    Engine::Ref<Engine::Transform> cardroot;
    Engine::Ref<Engine::GameObject> redPoint;

    std::string ComponentName() const override { return kTypeName; }

protected:
    void Awake() override { Bind(); }
    void OnDestroy() override;

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
