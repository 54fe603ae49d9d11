// The date choices: a laid-out choice node becomes a choice of special time, hour, place or event
// by its extraData; the options that lead to an activated special date not yet played carry the
// paid mark; the pick is kept for the booking.
#include "dating/date/SweetDatePanel.h"

#include "dating/date/SweetDatePanelData.h"

#include "core/util/IEnumerableExtension.h"
#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "story/spd/SPDialogSelectionItem.h"
#include "story/spd/SPDialogViewHelp.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Norvane {

using ArticleDialog::BlockNode;
using ArticleDialog::LinkPort;
using spdview::SetShown;

namespace {

// The kind word and its separator before a piece's value: "sptime_" and "time_".
constexpr std::size_t kSpTimeSkip = 7;
// The value is cut off by length alone: five characters off "time_14" leave "14", and seven off
// "sptime_3" leave "3".
constexpr std::size_t kTimeSkip = 5;

bool Contains(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

// Strips spaces and tabs only. A blank piece becomes empty, which ReadPieces skips. The result is
// a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string PlacesJson(const std::vector<DatePosInfo>& places) {
    std::string out = "[";
    for (std::size_t i = 0; i < places.size(); ++i)
        out += fmt::format("{0}\n  {{\n    \"posId\": {1},\n    \"posName\": \"{2}\"\n  }}", i ? "," : "", places[i].posId,
                           places[i].posName);
    return out + (places.empty() ? "]" : "\n]");
}

}  // namespace

// Sets what a pick on this node means and which options carry the mark. False comes only after
// EndOnFault has ended the invitation, so the caller must not go on with the node.
bool SweetDatePanel::OverridePlayerSelectItem(const BlockNode& node) {
    if (node.VisibleLinks().size() > m_PlayerSelecteItems.size()) {
        EndOnFault(fmt::format("node {0} has {1} choices for {2} buttons", node.ID, node.VisibleLinks().size(),
                               m_PlayerSelecteItems.size()));
        return false;
    }
    const std::string& kind = node.extraData;
    bool filled = false;
    // Tested before "time", because "sptime" contains that word: read as an hour, "sptime_3" would
    // be cut to "e_3" and count as 0.
    if (Contains(kind, "sptime")) {
        if (!HandleSpTimeSelect(node)) return false;
        filled = true;
    } else if (Contains(kind, "time")) {
        if (!HandleTimeSelect(node)) return false;
        filled = true;
    }
    // Place and event nodes replace the written option texts with drawn ones, while time nodes
    // keep theirs and only add values and marks.
    if (Contains(kind, "pos")) return HandlePosSelect(node);
    if (Contains(kind, "event")) return HandleEventSelect(node);
    // A time node has already set the mark of each link, so only a node of no known kind clears
    // them.
    if (!filled) HandleOther(node);
    return true;
}

// Splits extraData at ';' into one number for each piece that is not blank, in link order: "
// time_9 ; ;time_19" with a skip of 5 gives 9 and 19. Values beyond the number of links are
// allowed, too few end the invitation.
bool SweetDatePanel::ReadPieces(const BlockNode& node, std::size_t skip, std::vector<int>& out) {
    out.clear();
    ShowLog(node.extraData);
    std::string_view rest = node.extraData;
    while (true) {
        // With no further ';' the end is the end of the text, so the last piece is taken whole and
        // the loop stops after it. A closing ';' only adds a blank piece.
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view piece = Trim(rest.substr(0, end));
        if (!piece.empty()) {
            // "time_" alone has nothing after its prefix, and substr with a start beyond the end
            // of a shorter piece would throw.
            if (piece.size() <= skip) {
                EndOnFault(fmt::format("the piece \"{0}\" of node {1} holds no value", piece, node.ID));
                return false;
            }
            // A piece that is no number still adds a 0, which keeps the later values in step with
            // their links.
            out.push_back(StringHelper2::ToInt(piece.substr(skip), 0));
        }
        if (end >= rest.size()) break;
        rest.remove_prefix(end + 1);
    }
    // The mark loops index the values by link without a check and rely on this.
    if (out.size() < node.linkPort.size()) {
        EndOnFault(fmt::format("node {0} has {1} links and {2} values", node.ID, node.linkPort.size(), out.size()));
        return false;
    }
    return true;
}

// An index without a button, an empty item or a template with no mark child is passed over, so
// callers may loop over links without checking. The sprite is set only when the mark is shown.
void SweetDatePanel::SetMark(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(m_PlayerSelecteItems.size())) return;
    SPDialogSelectionItem* item = m_PlayerSelecteItems[static_cast<std::size_t>(index)].Get();
    if (!item) return;
    Engine::GameObject* mark = PanelParts::Find<Engine::GameObject>(item->gameObject(), kMarkChild);
    if (!mark) return;
    mark->SetActive(shown);
    if (!shown) return;
    if (auto* image = mark->GetComponent<Engine::Image>())
        if (AtlasManager* atlas = AtlasManager::Instance())
            if (auto sprite = atlas->GetIconByName(kPaidMark)) image->SetSprite(sprite->name, sprite->size);
}

bool SweetDatePanel::HandleSpTimeSelect(const BlockNode& node) {
    if (!ReadPieces(node, kSpTimeSkip, sptimeLst)) return false;
    // Run by OnSelecteItem at the pick, not here. It may hold this because the panel itself owns
    // the callback. An index outside the list leaves the earlier value as it was.
    selectCallback = [this](const BlockNode*, int index) {
        if (index >= 0 && index < static_cast<int>(sptimeLst.size())) sptime = sptimeLst[static_cast<std::size_t>(index)];
        ShowLog(fmt::format("HandleSpTimeSelect : {0}", sptime));
    };
    for (std::size_t i = 0; i < node.linkPort.size(); ++i)
        SetMark(static_cast<int>(i), DateEventModel::Instance().HasSpecialDateBySptime(dateData->chrId, Rp(), Like(),
                                                                                       sptimeLst[i], dateData->activedLst));
    return true;
}

// The picked hour stays in timing, where the place and event lookups and the booking read it, so
// an hour node has to come before those it should affect.
bool SweetDatePanel::HandleTimeSelect(const BlockNode& node) {
    if (!ReadPieces(node, kTimeSkip, timingLst)) return false;
    selectCallback = [this](const BlockNode*, int index) {
        if (index >= 0 && index < static_cast<int>(timingLst.size())) timing = timingLst[static_cast<std::size_t>(index)];
        ShowLog(fmt::format("HandleTimeSelect : {0}", timing));
    };
    for (std::size_t i = 0; i < node.linkPort.size(); ++i)
        SetMark(static_cast<int>(i), DateEventModel::Instance().HasSpecialDateBytime(dateData->chrId, Rp(), Like(),
                                                                                     timingLst[i], dateData->activedLst));
    return true;
}

// Puts the texts into the first links and shows one button for each; links left over lose their
// button. With three links and two texts, buttons 0 and 1 are shown and 2 is hidden. marked is
// asked only about indexes that have a text.
bool SweetDatePanel::FillOptions(const BlockNode& node, const std::vector<std::string>& texts,
                                 const std::function<bool(int)>& marked) {
    const std::size_t options = std::max(node.linkPort.size(), texts.size());
    // More texts than links would write past the end of ports below, and an option without a
    // button could not be picked.
    if (texts.size() > node.linkPort.size() || options > m_PlayerSelecteItems.size()) {
        EndOnFault(fmt::format("node {0} offers {1} options with {2} links and {3} buttons", node.ID, texts.size(),
                               node.linkPort.size(), m_PlayerSelecteItems.size()));
        return false;
    }
    std::vector<LinkPort> ports = node.linkPort;
    for (std::size_t i = 0; i < texts.size(); ++i) ports[i].text = texts[i];
    // The node on screen offers the filled texts too (the first-choice shortcut takes its link 0).
    if (curBlockNode && curBlockNode->ID == node.ID && curBlockNode->linkPort.size() == ports.size())
        curBlockNode->linkPort = ports;
    // The click handlers stay on the items after this call, so they reach the panel through a Ref
    // and do nothing once it has gone.
    Engine::Ref<SweetDatePanel> self(this);
    for (std::size_t i = 0; i < options; ++i) {
        SPDialogSelectionItem* item = m_PlayerSelecteItems[i].Get();
        if (!item) continue;
        if (i >= texts.size()) {
            SetShown(item, false);
            continue;
        }
        SetShown(item, true);
        item->OnClickItem = [self](const LinkPort& picked, int index) {
            if (SweetDatePanel* p = self.Get()) p->OnSelecteItem(picked, index);
        };
        item->Init(ports, static_cast<int>(i));
        SetMark(static_cast<int>(i), marked(static_cast<int>(i)));
    }
    return true;
}

// Offers up to kMaxOffered different places that have a date at the chosen hour. Button i stands
// for filterPosLst[i], and the texts, the marks and the pick all rely on that same order.
bool SweetDatePanel::HandlePosSelect(const BlockNode& node) {
    selectCallback = [this](const BlockNode*, int index) {
        if (index >= 0 && index < static_cast<int>(filterPosLst.size()))
            posId = filterPosLst[static_cast<std::size_t>(index)].posId;
        ShowLog(fmt::format("HandlePosSelect : {0}", posId));
    };
    allEvents = DateEventModel::Instance().GetDatePosByTime(dateData->chrId, timing);
    std::vector<DatePosInfo> places = DateEventModel::GetDatePosInfos(allEvents);
    ShowLog(PlacesJson(places));
    filterPosLst.clear();
    const std::size_t draws = std::min(places.size(), static_cast<std::size_t>(kMaxOffered));
    for (std::size_t n = 0; n < draws; ++n) {
        const DatePosInfo pick = IEnumerableExtension::GetRandomItem(places);
        filterPosLst.push_back(pick);
        // A drawn place leaves the pool, so none is offered twice: of four places, three draws
        // choose from four, three and two, and one stays out.
        places.erase(std::find_if(places.begin(), places.end(), [&](const DatePosInfo& p) { return p.posId == pick.posId; }));
    }
    if (filterPosLst.empty()) {
        EndOnFault(fmt::format("no place has a date at hour {0}", timing));
        return false;
    }
    std::vector<std::string> texts;
    for (const DatePosInfo& place : filterPosLst) texts.push_back(place.posName);
    return FillOptions(node, texts, [this](int i) {
        return DateEventModel::Instance().HasSpecialDateByPos(dateData->chrId, Rp(), Like(), timing,
                                                              filterPosLst[static_cast<std::size_t>(i)].posId,
                                                              dateData->activedLst);
    });
}

// Needs timing and posId from the earlier nodes. Makes as many draws as the place has events, up
// to kMaxOffered, but from the full list each time, so two events can give the same option twice.
// The first of two equal options books the same event as the second.
bool SweetDatePanel::HandleEventSelect(const BlockNode& node) {
    selectCallback = [this](const BlockNode*, int index) {
        if (index >= 0 && index < static_cast<int>(filterEventLst.size()))
            eventId = filterEventLst[static_cast<std::size_t>(index)].id;
        ShowLog(fmt::format("HandlePosSelect : {0}", eventId));
    };
    const std::vector<DateEvent> events = DateEventModel::Instance().GetDateEventByPos(dateData->chrId, timing, posId);
    filterEventLst.clear();
    const std::size_t draws = std::min(events.size(), static_cast<std::size_t>(kMaxOffered));
    for (std::size_t n = 0; n < draws; ++n) filterEventLst.push_back(IEnumerableExtension::GetRandomItem(events));
    if (filterEventLst.empty()) {
        EndOnFault(fmt::format("no date at place {0} and hour {1}", posId, timing));
        return false;
    }
    std::vector<std::string> texts;
    for (const DateEvent& event : filterEventLst) texts.push_back(event.choice);
    // Each option is given false, which also takes off a mark that the place node left on the same
    // button.
    return FillOptions(node, texts, [](int) { return false; });
}

// Clears marks over the longer of the two lists; SetMark passes over indexes beyond the buttons.
void SweetDatePanel::HandleOther(const BlockNode& node) {
    const std::size_t n = std::max(node.linkPort.size(), doDateEventLst.size());
    for (std::size_t i = 0; i < n; ++i) SetMark(static_cast<int>(i), false);
}

}  // namespace Norvane
