#pragma once
// The date player: plays a date invitation, a standing-picture dialogue whose player nodes can be
// date choices, and books the date at ending 1. It is the standing-picture player in every other
// respect (the walk, typing, backlog, stage, pictures, music and screen effects) and adds:
//
// - the call screen when it shows: the calling layer (doCallRoot) fades in, two seconds later the
//   in-call layer (callingRoot) takes over; each shows the character's picture (texture-icon id
//   chrId + 3000 under "Character") and name (the couple nickname for a lover);
// - date choices, by the choice node's extraData: "sptime_N;..." (a special time per option, for
//   the paid mark only), "time_N;..." (the hour of each option), "pos" (up to three distinct
//   places drawn from the date events at the chosen hour), "event" (three draws, repeats allowed,
//   from the events at the chosen hour and place); the paid mark ("eventmark" under each option)
//   shows on options that lead to an activated special date not yet played;
// - the agreement: a player node without visible links is the character's answer: refused (link
//   1) with the refusal percentage of the love value, else accepted (link 0);
// - ending 1 books the chosen event at the chosen day and hour (PDateEvent) and finishes when the
//   reply arrives, whatever its result (a player closed meanwhile still calls its ending back);
//   other endings finish at once, nothing booked.
//
// An invitation that cannot be played on (a link without any target, a choice node with more
// options than buttons or ports, an hour piece too short to hold a value, a place or event choice
// with nothing to offer) is logged and ends with ending 0, nothing booked.
#include "dating/tables/DateEventModel.h"
#include "dating/tables/DatePosInfo.h"
#include "story/spd/StandingPicDialogPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class SweetDatePanelData;

class SweetDatePanel : public StandingPicDialogPanel {
public:
    static constexpr const char* NAME = "SweetDatePanel";
    static constexpr const char* kPaidMark = "Talk_img_labelPay";
    static constexpr const char* kMarkChild = "eventmark";
    static constexpr int kCallPictureBase = 3000;
    static constexpr float kCallFade = 0.3f;
    static constexpr float kCallHold = 2.0f;
    static constexpr int kMaxOffered = 3;

    // ---- date choice state (one invitation per panel) ----
    std::vector<int> sptimeLst;
    int sptime = 0;
    std::vector<int> timingLst;
    int timing = 0;  // the chosen hour; 0 until chosen
    std::vector<DateEvent> allEvents;
    std::vector<DatePosInfo> filterPosLst;
    int posId = 0;
    std::vector<DateEvent> filterEventLst;
    int eventId = 0;  // the chosen event; 0 until chosen
    std::vector<DateEvent> doDateEventLst;  // never filled
    // Run once with the chosen option index by the next choice.
    std::function<void(const ArticleDialog::BlockNode*, int)> selectCallback;
    std::shared_ptr<SweetDatePanelData> dateData;
    std::shared_ptr<SprotoType::CharacterData> characterData;

    // ---- the date choices ----
    // Fills a laid-out choice node by its kind; false (the play ended with 0) on a content fault.
    bool OverridePlayerSelectItem(const ArticleDialog::BlockNode& node);
    bool HandleSpTimeSelect(const ArticleDialog::BlockNode& node);
    bool HandleTimeSelect(const ArticleDialog::BlockNode& node);
    bool HandlePosSelect(const ArticleDialog::BlockNode& node);
    bool HandleEventSelect(const ArticleDialog::BlockNode& node);
    void HandleOther(const ArticleDialog::BlockNode& node);
    // The agreement of a player node with `count` visible links; true when it moved the walk on.
    bool HandleAgreeDate(int count, const ArticleDialog::BlockNode& node);

    void NextNode(const ArticleDialog::LinkPort& link) override;
    void DrawSelecteView(const ArticleDialog::BlockNode& node) override;
    void OnSelecteItem(const ArticleDialog::LinkPort& link, int index) override;
    void HandleEndingEvent(int endIdx) override;

    // ---- the call screen ----
    const Engine::Ref<Engine::CanvasGroup>& doCallRoot() const { return doCallRoot_; }
    const Engine::Ref<Engine::CanvasGroup>& callingRoot() const { return callingRoot_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;
    bool OnChoicesLaidOut(const ArticleDialog::BlockNode& node) override;

private:
    // The play cannot go on: logged, ending 0, nothing booked.
    void EndOnFault(const std::string& what);
    // The values after the kind word of each piece of extraData (`skip` characters).
    bool ReadPieces(const ArticleDialog::BlockNode& node, std::size_t skip, std::vector<int>& out);
    // The shown ports of the node get the texts, the buttons show them; false on a fault.
    bool FillOptions(const ArticleDialog::BlockNode& node, const std::vector<std::string>& texts,
                     const std::function<bool(int)>& marked);
    void SetMark(int index, bool shown);
    int Rp() const;
    int Like() const;
    void ShowCallScreen();

    Engine::Ref<Engine::CanvasGroup> doCallRoot_, callingRoot_;
};

}  // namespace Norvane
