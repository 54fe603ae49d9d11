// The local server's side of the dream cards: the player's card records at login (301), the
// favourite mark of a complete card (302), obtaining a card (303) and unlocking a card's next
// chapter (304). The cards, their chapters and what each costs are the client's DreamCard and
// DreamChapter tables (the fragment count of consume, FragmentCost.h; a card of acquireType 2 is
// not obtained here), paid in the character's fragment item (the first Item row of type 9,
// subtype 10 and that chr). Obtaining and unlocking take the fragments from the bag (pushed as an
// item change); unlocking a chapter also costs the energy of the client's constant 1012, refused
// "体力不足" (nothing taken) when the player holds less. An unlocked chapter's dialogue (its
// SPDialogue) waits in the record's SPDialogue, and the last chapter completes the card. Every
// reply carries the whole new record list.
//
// Data: Dream/records.json (the records at the start, DreamCardData).
//
// The rules are named in DreamRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/DreamRules.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"
#include "tables/FragmentCost.h"
#include "tables/ItemModel.h"

#include "protocol/SprotoType/ItemData.h"

#include <algorithm>
#include <string>

namespace Norvane::DreamRules {
namespace {

using namespace SprotoType;

void LoadCards(LocalServerSetup& setup, DreamState& state) {
    for (const Item& row : LoadClientTable<Item>(setup))
        if (row.type == 9 && row.subtype == 10 && row.chr > 0) state.fragments.emplace(row.chr, row.id);
    for (const auto& row : ClientTableRows(setup, "DreamCardTable")) {
        const int cost = FragmentCost::Parse(row.value("consume", std::string()));
        state.cards[row.value("id", 0)] = Card{row.value("character", 0), row.value("acquireType", 0) == 1 ? cost : -1, {}};
    }
    for (const auto& row : ClientTableRows(setup, "DreamChapterTable")) {
        const auto card = state.cards.find(row.value("cardId", 0));
        if (card == state.cards.end()) {
            setup.Fail("DreamChapterTable: chapter " + std::to_string(row.value("id", 0)) + " names no DreamCard row");
            continue;
        }
        card->second.chapters.push_back(
            {row.value("id", 0), row.value("sort", 0), FragmentCost::Parse(row.value("consume", std::string())), row.value("SPDialogue", 0)});
    }
    state.chapterEnergy = ClientConstant(LoadClientTable<ConstData>(setup), ConstantRows::kDreamChapterEnergy);
}

std::shared_ptr<DreamCardData> RecordOf(DreamState& s, int cardId, int chr) {
    for (const auto& r : *s.records)
        if (r && r->id() == cardId) return r;
    auto made = std::make_shared<DreamCardData>();
    made->set_id(cardId);
    made->set_chr(chr);
    made->set_stage(0);
    made->set_schedule(0);
    made->set_favorite(0);
    made->set_SPDialogue(0);
    s.records->push_back(made);
    return made;
}

// A copy of the list for a reply (the client keeps what it is sent).
sproto::RecordList<DreamCardData> Copy(const DreamState& s) {
    auto out = std::make_shared<std::vector<std::shared_ptr<DreamCardData>>>();
    for (const auto& r : *s.records)
        if (r) out->push_back(std::make_shared<DreamCardData>(*r));
    return out;
}

// The character's fragment item, or 0 with the call refused.
int FragmentItem(LocalServerCall& call, const DreamState& s, int chr) {
    const auto item = s.fragments.find(chr);
    if (item != s.fragments.end()) return item->second;
    call.Fail(kRefused, "the card's character has no fragments");
    return 0;
}

template <class Rsp>
Rsp Answer(const DreamState& s) {
    Rsp rsp;
    rsp.set_result(0);
    rsp.set_data(Copy(s));
    return rsp;
}

}  // namespace

PGetDreamCardData::response GetCards(const PGetDreamCardData::request&, LocalServerCall& call) {
    return Answer<PGetDreamCardData::response>(call.state().Get<DreamState>());
}

PActivationCard::response ObtainCard(const PActivationCard::request& req, LocalServerCall& call) {
    DreamState& s = call.state().Get<DreamState>();
    auto card = s.cards.find(req.id());
    if (card == s.cards.end() || card->second.cost < 0) {
        call.Fail(kRefused, "the card cannot be obtained here");
        return PActivationCard::response{};
    }
    auto record = RecordOf(s, req.id(), card->second.chr);
    if (record->stage() != 0) {
        call.Fail(kRefused, "the card is already obtained");
        return PActivationCard::response{};
    }
    const int fragment = FragmentItem(call, s, card->second.chr);
    if (!fragment || !TakeItems(call, fragment, card->second.cost)) return PActivationCard::response{};
    record->set_stage(1);
    record->set_schedule(0);
    return Answer<PActivationCard::response>(s);
}

PActivationChapter::response UnlockChapter(const PActivationChapter::request& req, LocalServerCall& call) {
    DreamState& s = call.state().Get<DreamState>();
    for (auto& [cardId, card] : s.cards) {
        auto chapter = std::find_if(card.chapters.begin(), card.chapters.end(), [&](const Chapter& c) { return c.id == req.id(); });
        if (chapter == card.chapters.end()) continue;
        auto record = RecordOf(s, cardId, card.chr);
        if (record->stage() != 1 || chapter->sort != record->schedule() + 1) {
            call.Fail(kRefused, "the chapter is not the card's next");
            return PActivationChapter::response{};
        }
        // Both prices checked before either is taken.
        const int fragment = FragmentItem(call, s, card.chr);
        if (!fragment || !Holds(call, fragment, chapter->cost) || !Holds(call, kEnergyItem, s.chapterEnergy))
            return PActivationChapter::response{};
        if (!TakeItems(call, fragment, chapter->cost) || !ChargeBalance(call, BalanceKind::Energy, s.chapterEnergy))
            return PActivationChapter::response{};
        record->set_schedule(chapter->sort);
        record->set_SPDialogue(chapter->spd);
        if (chapter->sort >= static_cast<int>(card.chapters.size())) record->set_stage(2);
        return Answer<PActivationChapter::response>(s);
    }
    call.Fail(kRefused, "no such chapter");
    return PActivationChapter::response{};
}

PFavoriteCardData::response MarkFavourite(const PFavoriteCardData::request& req, LocalServerCall& call) {
    DreamState& s = call.state().Get<DreamState>();
    std::shared_ptr<DreamCardData> record;
    for (const auto& r : *s.records)
        if (r && r->id() == req.id()) record = r;
    if (!record || (req.status() == 1 && record->stage() != 2)) {
        call.Fail(kRefused, "only a complete card can be the favourite");
        return PFavoriteCardData::response{};
    }
    record->set_favorite(req.status() == 1 ? 1 : 0);
    return Answer<PFavoriteCardData::response>(s);
}

}  // namespace Norvane::DreamRules

NORVANE_SERVER_MODULE(Dream, setup) {
    using namespace SprotoType;
    using namespace Norvane::DreamRules;
    DreamState& state = setup.state().Get<DreamState>();
    state.records = setup.LoadList<DreamCardData>("Dream/records.json");
    if (!state.records) state.records = std::make_shared<std::vector<std::shared_ptr<DreamCardData>>>();
    LoadCards(setup, state);
    setup.Keep<DreamState>([](Norvane::KeptFields& kept, DreamState& s) { kept("records", s.records); });

    setup.Handle<PGetDreamCardData>(&GetCards);
    setup.Handle<PActivationCard>(&ObtainCard);
    setup.Handle<PActivationChapter>(&UnlockChapter);
    setup.Handle<PFavoriteCardData>(&MarkFavourite);
}
