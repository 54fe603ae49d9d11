#pragma once
// The detail row that opens inside the bag list under the chosen cell: the item's name, text,
// expiry and ways to obtain it, and one button that routes a use by the kind of the item
// (choose one reward, compose, view a picture, or use one).
//
// Parts by path below the row: itemArrow, itemName, itemDesc, itemValidTime, itemUseBtn with
// itemUseBtn/itemBtnDesc, itemSpecialReview, getWay, jumpWay.
#include "ui/widgets/ItemDataView.h"

#include <memory>

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

struct BagChooseData;
struct Item;

class ItemDetailItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "ItemDetailItem";
    static constexpr const char* JumpButtonTemplate = "Prefabs/UIPrefabs/JumpBtn";
    static constexpr int EnergyItemId = 9917002;
    static constexpr int EnergyFullError = 18;
    static constexpr int UseSound = 2116;
    // Row heights: with ways to obtain, with a text or button, with neither.
    static constexpr float HeightWithJumps = 345, HeightWithContent = 280, HeightPlain = 190;
    static constexpr double GiftPanelDelay = 1.0;

    std::string ComponentName() const override { return "ItemDetailItem"; }
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void OnUseBtnClick();
    void OnSpecialReviewClick();
    void Clear();

    const std::shared_ptr<BagChooseData>& bagChooseData() const { return bagChooseData_; }
    const Item* item() const { return item_; }

    Engine::RectTransform* itemArrow = nullptr;
    Engine::Text* itemName = nullptr;
    Engine::Text* itemDesc = nullptr;
    Engine::Text* itemValidTime = nullptr;
    Engine::Button* itemUseBtn = nullptr;
    Engine::Image* itemBtnDesc = nullptr;
    Engine::Button* itemSpecialReview = nullptr;
    Engine::GameObject* getWay = nullptr;
    Engine::GameObject* jumpWay = nullptr;

protected:
    void Awake() override { Bind(); }

private:
    // Finds the parts once (the row may be filled before it first wakes).
    void Bind();
    bool bound_ = false;
    void ShowActionButton(const char* picture);
    void FinishUse();

    std::shared_ptr<BagChooseData> bagChooseData_;
    const Item* item_ = nullptr;
};

}  // namespace Norvane
