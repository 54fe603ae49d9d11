#pragma once
// The dream-card page of one character: a row of card previews (fixed in priority order when
// the page is built), the selected card's picture with its chapters and surprises over it, the
// fragment stock, and the buttons that obtain the card, unlock its next chapter, play the
// dialogue waiting to be seen, open the details and the album, mark the favourite and show the
// moving picture. Every change is asked of the server; the page redraws from the kept records.
// Opened at Level1 without blur (the sweetie page, UGUIHelper::HandleEnterDreamland).
#include "engine/Math.h"
#include "engine/Ref.h"
#include "storymodes/dream/DreamMainPanelData.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace SprotoType {
class DreamCardData;
}

namespace Norvane {

struct DreamCard;
struct DreamChapter;
class DreamCardChapterView;
class DreamCardPreviewView;
class DreamSurpriseView;

class DreamMainPanel : public UIPanel {
public:
    static constexpr Engine::Color kShortRed{0.97f, 0.19f, 0.19f, 1};
    static constexpr Engine::Color kShortRed255{248.0f / 255, 49.0f / 255, 49.0f / 255, 1};
    static constexpr int kDocShort = 332;
    static constexpr int kDocMarked = 333;
    static constexpr int kDocCleared = 334;
    static constexpr double kUnlockPause = 1.0;  // real seconds

    struct Card {
        const DreamCard* data = nullptr;
        std::shared_ptr<SprotoType::DreamCardData> info;
        Engine::Ref<DreamCardPreviewView> view;
        int priority() const;
    };

    // "x,y" -> (x, y); anything but two decimal numbers gives (0, 0).
    static Engine::Vector2 ParsePosition(std::string_view position);
    // "icon_dream_dreamfragment0" + (chr + 4).
    static std::string GetFragmentIcon(int chr);

    void SwitchToCard(int id);
    void UpdateCardInfo();
    void UpdateCurPreview();
    void UpdateCardData();
    void PlayCurSPDialogue();
    void OnUnlockClick();
    void OnUnlockPartClick();
    void OnFavoriteClick();
    void OnDisplayClick();
    void OnDetailClick();
    void OnMenuClick();
    // The sweet-dream list (Level1, with fade).
    void OnSweetDreamClick();

    int chr() const { return mData ? mData->chr : 0; }
    const std::vector<Card>& cards() const { return cards_; }
    int curIndex() const { return curIndex_; }
    const std::vector<Engine::Ref<DreamCardChapterView>>& chapterViews() const { return chapterViews_; }
    std::vector<DreamSurpriseView*> surpriseViews() const;
    Engine::GameObject* dynamicCard() const { return dynamicCard_.Get(); }
    float fullCoverHeight() const { return fullCoverHeight_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnDreamCardUpdate(int key, const EventArgs& args);
    // The bag changed: the fragment count, what it pays for and the previews' hints.
    void OnPackageDataUpdate(int key, const EventArgs& args);
    void DrawCosts(const Card& card, const std::vector<const DreamChapter*>& chapters, int fragments);
    void DrawPreview(Card& card, bool built);
    void DrawChapter(DreamCardChapterView* view, const DreamChapter& chapter, const SprotoType::DreamCardData& record,
                     std::vector<const DreamChapter*>& surprises);
    void OnChapterClick(const DreamChapter* chapter, int stage, int schedule);
    void Select(int index);
    void RefreshDialogButtons();
    // The selected card's waiting dialogue has been played: its preview and buttons again.
    void OnWaitingDialoguePlayed();
    Card* Current();

    std::shared_ptr<DreamMainPanelData> mData;
    std::vector<Card> cards_;
    int curIndex_ = -1;
    int fragmentId_ = 0;
    float fullCoverHeight_ = 0;
    std::vector<Engine::Ref<DreamCardChapterView>> chapterViews_;
    Engine::Ref<Engine::GameObject> dynamicCard_;
    Engine::Ref<DreamCardPreviewView> previewTemple_;
    Engine::Ref<DreamCardChapterView> chapterTemple_;
    Engine::Ref<DreamSurpriseView> surpriseTemple_;
    Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Norvane
