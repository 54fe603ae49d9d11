#pragma once
// The title row of a rarity group in the deck library's and the healing space's card lists: its
// data is the group's row (CGLibraryListData or CGHealingListData, by shared pointer); `bg` is
// childCount x 323 + 88 high and `title` reads "现代篇", "SSR", "SR" or "R" for type 0 to 3. Any
// other data leaves the row as it is.
//
// Parts by path: bg, title.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CardGameListTitle : public ItemDataView {
public:
    static constexpr const char* kTypeName = "CardGameListTitle";
    static constexpr float kRowHeight = 323;
    static constexpr float kTitleHeight = 88;

    // The title of a group type; null for another type.
    static const char* TitleOf(int type);

    void SetItemData(const std::any& data, int index, int curIdx) override;
    std::string ComponentName() const override { return kTypeName; }
    void Clear();

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Text> title;
};

}  // namespace Norvane
