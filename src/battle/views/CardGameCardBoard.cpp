/*
 * Draws one cell of the board from a battle record and moves it from one record to the next. A
 * draw binds the parts, shows the record's card through ShowCard if it has one, sets the off-board
 * mark and the frame, and stores a copy of the record with Keep. DoBoard and RefreshBoard read the
 * previous owner from that copy and pass it to ChangeFrame, so they must not store the new record
 * before the frame change is over. The card view is held in _CardGameCard across draws and goes
 * back to the pool through RecycleBoardCard.
 */
#include "battle/views/CardGameCardBoard.h"

#include "battle/data/MissionModel.h"
#include "battle/model/CardGameCardHelper.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/UObjectPool.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "mail/AtlasIcon.h"
#include "ui/widgets/Dropable.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

bool Logging() { return Engine::Log::Enabled(Engine::LogLevel::Info); }

}  // namespace

void CardGameCardBoard::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CardGameCardBoard>(kTypeName);
}

// Null for owner 0 or an unknown owner tells SetFrameSprite to leave the current picture alone;
// hiding the frame is a separate step, done by SetFrameShown.
const char* CardGameCardBoard::FrameSprite(int boardType) {
    switch (boardType) {
    case CardGameCardBoardInfo::kPlayer: return "healing_img_fighting_mycardbg";
    case CardGameCardBoardInfo::kEnemy: return "healing_img_fighting_enemycardbg";
    case CardGameCardBoardInfo::kDropPreview: return "healing_img_fighting_cardbg";
    default: return nullptr;
    }
}

// The flag limits the lookups to one run, so the drawing methods can call this first and work
// whether or not Awake has already run. Clear resets the flag.
void CardGameCardBoard::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    ban = PanelParts::Get<Engine::GameObject>(root, "ban");
    frame = PanelParts::Get<Engine::Image>(root, "frame");
    cardroot = PanelParts::Get<Engine::Transform>(root, "cardroot");
    Dropable* drop = root->GetOrAddComponent<Dropable>();
    drop->dropPoint = cardroot.Get();
    dropable_ = drop;
}

Dropable* CardGameCardBoard::dropable() const { return dropable_.Get(); }

// The record's own card wins over its stage. A record with card 305 gives 305 whatever its
// missionId; with card -1 and a stage whose cardsId is 210 it gives 210; with no stage, or one
// that MissionModel does not find, it gives -1.
int CardGameCardBoard::ShownCardId(const CardGameCardBoardInfo& record) {
    if (record.cardId() != -1) return record.cardId();
    if (record.missionId != -1)
        if (const Mission* mission = MissionModel::Instance().GetMissionById(record.missionId)) return mission->cardsId;
    return -1;
}

void CardGameCardBoard::Keep(const CardGameCardBoardInfo& record) { _boardInfo.emplace(record); }

// Callers test ShownCardId for -1 beforehand, because the id is passed to the view here without a
// check. A view the cell already holds is redrawn in place; the pool is asked only when there is
// none.
void CardGameCardBoard::ShowCard(const CardGameCardBoardInfo& record, int infected) {
    const int cardId = ShownCardId(record);
    // A card of its own is drawn with its current sides; a stage's card with the table's.
    const std::array<int, 4>* sides = record.cardId() != -1 ? &record.fightingInfo().fightingData : nullptr;
    if (CardGameCard* view = _CardGameCard.Get()) {
        view->Refresh(cardId, sides, infected, -1, defaultBanState());
        return;
    }
    CardGamePool* pool = CardGamePool::Instance();
    CardGameCard* view = pool ? pool->Rent(cardroot.Get()) : nullptr;
    // A missing pool and a pool that gives no view end the same way: the error is logged, the cell
    // stays without a card, and the caller still sets the mark and the frame.
    if (!view) {
        Engine::Log::Error("CardGameCardBoard {}: no card view for card {}", record.boardId, cardId);
        return;
    }
    _CardGameCard = view;
    view->Init(cardId, sides, infected, -1, defaultBanState());
}

void CardGameCardBoard::SetFrameSprite(int boardType) {
    if (const char* sprite = FrameSprite(boardType)) SetAtlasIcon(frame.Get(), sprite);
}

void CardGameCardBoard::SetFrameShown(bool shown) {
    if (Engine::Image* f = frame.Get()) f->gameObject()->SetActive(shown);
}

// The off-board mark and the decision to draw a card follow the boardState argument, not the
// record's board_state; the owner frame follows the record. The drop flag is not touched here.
void CardGameCardBoard::InitBoard(const CardGameCardBoardInfo& boardInfo, int boardState,
                                  const std::array<int, 4>& cardBanState) {
    Bind();
    Keep(boardInfo);
    // Must be set before ShowCard, which passes these locked sides on to the view.
    defaultBanState_ = cardBanState;
    if (Logging()) Engine::Log::Info("_boardInfo {} {}", _boardInfo->ToJson(), _CardGameCard ? "card" : "null");
    if (boardState != CardGameCardBoardInfo::kOff) {
        // A cell that is set up again with a record showing no card gives its old view back. With
        // boardState kOff this block is skipped and a view already held stays.
        if (ShownCardId(boardInfo) != -1) ShowCard(boardInfo, CardGameCard::kKeepGlows);
        else RecycleBoardCard();
    }
    if (Engine::GameObject* b = ban.Get()) b->SetActive(boardState == CardGameCardBoardInfo::kOff);
    SetFrameSprite(boardInfo.board_type);
    SetFrameShown(boardInfo.board_type != CardGameCardBoardInfo::kNone);
}

// The card is drawn with its final side values first; only then is the record tested for being
// used up, and frame and view are taken away again if it is.
void CardGameCardBoard::RefreshBoardImmediately(CardGameCardBoardInfo& boardInfo, int infected) {
    Bind();
    if (boardInfo.board_state != CardGameCardBoardInfo::kOff && ShownCardId(boardInfo) != -1) ShowCard(boardInfo, infected);
    if (Engine::GameObject* b = ban.Get()) b->SetActive(boardInfo.board_state == CardGameCardBoardInfo::kOff);
    SetFrameSprite(boardInfo.board_type);
    SetFrameShown(boardInfo.board_type != CardGameCardBoardInfo::kNone);
    if (boardInfo.EmptyIfUsedUp()) {
        SetFrameShown(false);
        RecycleBoardCard();
    }
    // Read after EmptyIfUsedUp, so that a cell freed by this very call already counts as empty and
    // takes a drop. Keep comes last for the same reason: the copy then holds the emptied record.
    SetBoardCanDrop(boardInfo.board_state == CardGameCardBoardInfo::kEmpty);
    Keep(boardInfo);
}

// From owner 1 to 2 the old frame fades out for 0.2 s, the sprite is swapped while it is
// invisible, and the new one fades in. From 0 to 1 there is nothing to fade out, so the swap comes
// without a wait. For a change to 0 this returns at once and the caller hides the frame.
Engine::Routine CardGameCardBoard::ChangeFrame(int previousType, int newType) {
    const bool shownType = newType == CardGameCardBoardInfo::kPlayer || newType == CardGameCardBoardInfo::kEnemy ||
                           newType == CardGameCardBoardInfo::kDropPreview;
    if (newType == previousType || !shownType) co_return;
    if (previousType != CardGameCardBoardInfo::kNone) {
        if (Engine::Image* f = frame.Get()) f->CrossFadeAlpha(0, kFrameFade, true);
        co_await Engine::WaitSeconds(kFrameFade);
    }
    SetFrameSprite(newType);
    if (Engine::Image* f = frame.Get()) f->CrossFadeAlpha(1, kFrameFade, true);
}

void CardGameCardBoard::PopCard() {
    CardGameCard* view = _CardGameCard.Get();
    if (!view) return;
    Engine::Transform* t = view->transform();
    Engine::CanvasGroup* group = view->GetOrAddComponent<Engine::CanvasGroup>();
    Engine::Tweens::KillTarget(t);
    Engine::Tweens::KillTarget(group);
    // The start state is set by hand before the sequence is built: the first step only scales
    // towards 1, and the fade only raises the alpha to 1.
    t->SetLocalScale({kPopScale, kPopScale, 1});
    group->SetAlpha(0);
    // Inserting the fade at time 0 runs it beside the appended scale steps instead of after them.
    // Three steps of 0.05 s make 0.15 s, the length of the fade, so both end together.
    Engine::Sequence pop = Engine::Tweens::NewSequence();
    pop.Append(Engine::Tweens::LocalScale(t, 1.0f, 0.05f))
        .Append(Engine::Tweens::LocalScale(t, 0.9f, 0.05f))
        .Append(Engine::Tweens::LocalScale(t, 1.0f, 0.05f))
        .Insert(0, Engine::UiTweens::Fade(group, 1, 0.15f));
    pop.SetTarget(view);
}

Engine::Routine CardGameCardBoard::DoBoard(CardGameCardBoardInfo* boardInfo, int infected) {
    Bind();
    if (!boardInfo) co_return;
    // Taken before Keep overwrites the copy; a cell with no copy yet counts as having had no
    // owner.
    const int previousType = _boardInfo ? _boardInfo->board_type : CardGameCardBoardInfo::kNone;
    if (Logging()) Engine::Log::Info("{} \r\n {}", _boardInfo ? _boardInfo->ToJson() : "null", boardInfo->ToJson());
    SetBoardCanDrop(boardInfo->board_state == CardGameCardBoardInfo::kEmpty);
    if (boardInfo->board_state != CardGameCardBoardInfo::kOff && ShownCardId(*boardInfo) != -1) ShowCard(*boardInfo, infected);
    if (Engine::GameObject* b = ban.Get()) b->SetActive(boardInfo->board_state == CardGameCardBoardInfo::kOff);
    const int newType = boardInfo->board_type;
    // A drop preview (owner 3) changes the frame but does not pop, and neither does a card whose
    // owner stays the same.
    if ((newType == CardGameCardBoardInfo::kPlayer || newType == CardGameCardBoardInfo::kEnemy) && newType != previousType)
        PopCard();
    co_await ChangeFrame(previousType, newType);
    SetFrameShown(newType != CardGameCardBoardInfo::kNone);
    // The record is read again after the wait, so the copy holds whatever it contains by then,
    // while the frame was drawn for the owner read before the wait.
    Keep(*boardInfo);
}

Engine::Routine CardGameCardBoard::DoCardToBoard(CardGameCardBoardInfo* boardInfo, int infected) {
    co_await DoBoard(boardInfo, infected);
}

// Unlike DoBoard, this does not pop the card, and it sets the drop flag only on the used-up path.
Engine::Routine CardGameCardBoard::RefreshBoard(CardGameCardBoardInfo* boardInfo) {
    Bind();
    if (!boardInfo) co_return;
    const int previousType = _boardInfo ? _boardInfo->board_type : CardGameCardBoardInfo::kNone;
    if (Logging()) Engine::Log::Info("{} \r\n {}", _boardInfo ? _boardInfo->ToJson() : "null", boardInfo->ToJson());
    if (boardInfo->board_state != CardGameCardBoardInfo::kOff && ShownCardId(*boardInfo) != -1)
        ShowCard(*boardInfo, CardGameCard::kKeepGlows);
    if (Engine::GameObject* b = ban.Get()) b->SetActive(boardInfo->board_state == CardGameCardBoardInfo::kOff);
    const int newType = boardInfo->board_type;
    co_await ChangeFrame(previousType, newType);
    SetFrameShown(newType != CardGameCardBoardInfo::kNone);
    // Only a card of the record's own can be used up; a card shown for a stage has no side values
    // in the record to test.
    if (boardInfo->cardId() != -1 && CardGameCardHelper::HasInvalidValue(&boardInfo->fightingInfo().fightingData) &&
        _CardGameCard) {
        if (Engine::Image* f = frame.Get()) f->CrossFadeAlpha(0, kFrameFade, true);
        boardInfo->EmptyIfUsedUp();
        // Stored before the wait, so boardInfo() already reports the emptied cell while the old
        // card is still on screen. The drop flag below is then worked out from this copy.
        Keep(*boardInfo);
        co_await Engine::WaitSeconds(kUsedUpWait);
        RecycleBoardCard();
        // The cell is empty again: a card may be laid on it.
        SetBoardCanDrop(_boardInfo && _boardInfo->board_state == CardGameCardBoardInfo::kEmpty);
        co_return;
    }
    Keep(*boardInfo);
}

void CardGameCardBoard::SetBoardCanDrop(bool canDrop) {
    Bind();
    if (Dropable* drop = dropable_.Get()) drop->candrop = canDrop;
}

// Does nothing but clear the reference when no view is held, so it may be called repeatedly.
void CardGameCardBoard::RecycleBoardCard() {
    if (CardGameCard* view = _CardGameCard.Get()) CardGamePool::RecycleObj(view);
    _CardGameCard = nullptr;
}

// The early return matters: without it, handing in the view the cell already holds would send that
// view to the pool and then keep it as the cell's card.
void CardGameCardBoard::TakeCard(CardGameCard* card) {
    if (card == _CardGameCard.Get()) return;
    RecycleBoardCard();
    _CardGameCard = card;
}

// Drops only the part references and the flag, so that the next Bind looks the parts up again. The
// card view, the record copy and the locked sides stay.
void CardGameCardBoard::Clear() {
    ban = nullptr;
    frame = nullptr;
    cardroot = nullptr;
    bound_ = false;
}

}  // namespace Norvane
