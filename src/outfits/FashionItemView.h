#pragma once
// What the two outfit cells share: a cell of the outfit screen's lists shows an outfit's icon and
// rarity frame and marks whether it is selected, worn, liked, badged or not owned.
//
// A cell is bound to an outfit row (`const Fashion*`, the wardrobe grid: a cell bound at the
// selected position then reports a click, so the detail pane follows the selection) or to an
// owned record (`std::shared_ptr<SprotoType::FashionData>`, the choose list: no click). A cell
// whose outfit has no row is hidden. The click data is the cell's own transform.
//
// Parts by path below the cell: rarebg, itemIcon, itemChoose, itemWearing, itemFav, itemLock,
// itemRedPoint (and the parts of each cell); the cell's button is on its own object.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <memory>

namespace Engine {
class GameObject;
class Image;
class LoopListViewItem;
struct Sprite;
}  // namespace Engine

namespace Norvane {

struct Fashion;
class FashionProxy;

class FashionItemView : public ItemDataView {
public:
    static constexpr const char* kLikeSprite = "Suit_btn_Praise";

    const Fashion* _Fashion = nullptr;
    FashionProxy* fashionProxy = nullptr;
    Engine::Ref<Engine::LoopListViewItem> viewItem2;
    Engine::Ref<Engine::Image> rarebg;
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<Engine::Image> itemChoose;
    Engine::Ref<Engine::GameObject> itemWearing;
    Engine::Ref<Engine::Image> itemFav;  // may be absent from a suit cell's template
    Engine::Ref<Engine::Image> itemLock;
    Engine::Ref<Engine::GameObject> itemRedPoint;

    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    // Forgets every image and text reference.
    virtual void Clear();
    // Sets the cell's anchored X, waits a frame and ends; nothing starts it.
    Engine::Routine MoveLocalX(float x);

    // Puts the sprite (or none) on the image, at its native size when asked.
    static void ShowSprite(Engine::Image* image, const std::shared_ptr<const Engine::Sprite>& sprite, bool nativeSize);

protected:
    void Awake() override;
    virtual void FindParts();
    // The frame of the cell and of its not-owned cover, and the parts of one kind of cell.
    virtual void ShowFrame(const Fashion& row) = 0;
    virtual void ShowLocked(const Fashion& row) = 0;
    virtual void ShowOwn(const Fashion& row) { (void)row; }
    virtual bool LikeMarkOptional() const { return false; }

private:
    void ShowWearing(const Fashion& row);
};

}  // namespace Norvane
