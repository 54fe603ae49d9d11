#pragma once
// One cell of the 3x3 board on screen: it draws one cell record of the battle (Part of the board
// model): the off-board mark, the owner frame and the card standing on it. It is a drop target
// for the hand's cards, animates a card being placed and takes a used-up card off the board,
// from the screen and from the record.
//
//   owner (board_type)  frame sprite                          frame
//   0 none              unchanged                             hidden
//   1 player            "healing_img_fighting_mycardbg"       shown
//   2 enemy             "healing_img_fighting_enemycardbg"    shown
//   3 drop preview      "healing_img_fighting_cardbg"         shown
//
// The cell keeps its own copy of the last record it drew (boardInfo: cell, card, state, owner,
// stage; fresh side values), which the refreshes compare with; InitBoard makes the first one, so
// a cell is set up before anything else. Only the two refreshes change a record, and only to
// empty it of a used-up card (a side below 1): card -1, owner 0, state empty.
//
// The card it shows is the record's card, else the card of the record's stage (missionId), else
// none; with the record's side values when it holds a card of its own, and the cell's locked
// sides. Card views come from the pool under `cardroot`; the battle screen also hands the cell
// the hand's card view that was dropped on it (TakeCard).
//
// Parts by path: ban, frame (an image), cardroot. The drop target (Dropable, added when missing)
// sits on the cell's object and places dropped views under cardroot.
#include "battle/model/CardGameCardBoardInfo.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIElement.h"

#include <array>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace Norvane {

class CardGameCard;
class Dropable;

class CardGameCardBoard : public UIComponent {
public:
    static constexpr const char* kTypeName = "CardGameCardBoard";
    static void RegisterType();

    static constexpr float kFrameFade = 0.2f;   // unscaled seconds of each half of a frame change
    static constexpr float kUsedUpWait = 0.3f;  // from the fade-out of a used-up card to its removal
    static constexpr float kPopScale = 2.0f;
    static const char* FrameSprite(int boardType);

    // First set-up of the cell: the record's copy, the locked sides; with boardState not -1 the
    // card (from the pool) or none; the off-board mark and the frame.
    void InitBoard(const CardGameCardBoardInfo& boardInfo, int boardState, const std::array<int, 4>& cardBanState);
    // Redraws the cell at once; may empty the record of a used-up card (its view then returns to
    // the pool and the cell accepts drops again).
    void RefreshBoardImmediately(CardGameCardBoardInfo& boardInfo, int infected);
    // Draws a placed card: a card that became the player's or the enemy's pops in (scale 2 to 1,
    // 0.9, 1 over 0.15 s while fading in; not waited for) and a changed frame cross-fades
    // (0.2 s waited when a frame was shown before). The record must outlive the routine.
    Engine::Routine DoBoard(CardGameCardBoardInfo* boardInfo, int infected);
    Engine::Routine DoCardToBoard(CardGameCardBoardInfo* boardInfo, int infected);
    // Redraws with a fading frame; a used-up card's record is emptied at once and its view
    // returned 0.3 s later, when the emptied cell accepts drops again (a fight that frees a cell
    // in the player's turn leaves it open to the player's next card); otherwise the drop flag is
    // left as it is.
    Engine::Routine RefreshBoard(CardGameCardBoardInfo* boardInfo);
    void SetBoardCanDrop(bool canDrop);
    // Returns the cell's card view, if any, to the pool.
    void RecycleBoardCard();
    // Makes a dropped view the cell's card view (it is placed under the drop point by the caller).
    void TakeCard(CardGameCard* card);

    // The cell's copy of the last record drawn (none before InitBoard).
    const CardGameCardBoardInfo* boardInfo() const { return _boardInfo ? &*_boardInfo : nullptr; }
    CardGameCard* cardView() const { return _CardGameCard.Get(); }
    const std::array<int, 4>* defaultBanState() const { return defaultBanState_ ? &*defaultBanState_ : nullptr; }
    Dropable* dropable() const;

    // ---- parts ----
    Engine::Ref<Engine::GameObject> ban;
    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::Transform> cardroot;

    std::string ComponentName() const override { return kTypeName; }
    void Clear();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    void Keep(const CardGameCardBoardInfo& record);
    // The card the record shows (its own, its stage's, or -1).
    static int ShownCardId(const CardGameCardBoardInfo& record);
    // Rents or redraws the card view for the record.
    void ShowCard(const CardGameCardBoardInfo& record, int infected);
    void SetFrameSprite(int boardType);
    void SetFrameShown(bool shown);
    // Starts the pop of a card that changed owner (not waited for).
    void PopCard();
    // The frame change to a new owner 1, 2 or 3: a shown frame fades out first (0.2 s, waited),
    // then the new sprite fades in (not waited for). Nothing for an unchanged owner or owner 0.
    Engine::Routine ChangeFrame(int previousType, int newType);

    std::optional<CardGameCardBoardInfo> _boardInfo;
    Engine::Ref<CardGameCard> _CardGameCard;
    std::optional<std::array<int, 4>> defaultBanState_;
    Engine::Ref<Dropable> dropable_;
    bool bound_ = false;
};

}  // namespace Norvane
