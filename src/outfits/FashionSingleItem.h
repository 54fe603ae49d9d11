#pragma once
// The cell of a single piece (hair, beard, glasses, earrings): the rarity frame of single pieces
// on the cell and on its not-owned cover. Part beyond the shared ones: lockRare.
#include "outfits/FashionItemView.h"

namespace Norvane {

class FashionSingleItem : public FashionItemView {
public:
    static constexpr const char* kTypeName = "FashionSingleItem";
    static void RegisterType();

    Engine::Ref<Engine::Image> lockRare;

    std::string ComponentName() const override { return kTypeName; }
    void Clear() override;

protected:
    void FindParts() override;
    void ShowFrame(const Fashion& row) override;
    void ShowLocked(const Fashion& row) override;
};

}  // namespace Norvane
