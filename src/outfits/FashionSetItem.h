#pragma once
// The cell of a suit: the rarity frame of suits on the cell and on its not-owned cover, the
// outfit's name, a limited mark that is always hidden. Its template may leave out the like mark.
// Parts beyond the shared ones: itemName, itemLimit.
#include "outfits/FashionItemView.h"

namespace Engine {
class Text;
}

namespace Norvane {

class FashionSetItem : public FashionItemView {
public:
    static constexpr const char* kTypeName = "FashionSetItem";
    static void RegisterType();

    Engine::Ref<Engine::Text> itemName;
    Engine::Ref<Engine::GameObject> itemLimit;

    std::string ComponentName() const override { return kTypeName; }
    void Clear() override;

protected:
    void FindParts() override;
    void ShowFrame(const Fashion& row) override;
    void ShowLocked(const Fashion& row) override;
    void ShowOwn(const Fashion& row) override;
    bool LikeMarkOptional() const override { return true; }
};

}  // namespace Norvane
