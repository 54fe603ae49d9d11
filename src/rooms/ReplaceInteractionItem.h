#pragma once
// A room object whose variants are whole scene objects: SetState shows exactly the entry of
// statusGroup at that index (an index outside the group changes nothing). With InitRandom a random
// variant shows once it first becomes active, until the next refresh.
// Template values: those of RoomInteractionItem, "statusGroup" (paths below the object),
// "InitRandom".
#include "rooms/RoomInteractionItem.h"

#include <vector>

namespace Norvane {

class ReplaceInteractionItem : public RoomInteractionItem {
public:
    static constexpr const char* TypeName = "Norvane.ReplaceInteractionItem";

    std::vector<Engine::Ref<Engine::GameObject>> statusGroup;
    bool InitRandom = false;

    void SetState(int state) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Setup() override;
    void FirstActive() override;

private:
    std::vector<std::string> statusPaths_;
};

}  // namespace Norvane
