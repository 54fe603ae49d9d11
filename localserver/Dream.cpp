// The local server's side of the dream cards: the player's card records at login (301), the
// favourite mark of a complete card (302), obtaining a card (303) and unlocking a card's next
// chapter (304). Obtaining and unlocking take the card's or chapter's fragments from the bag
// (pushed as an item change); an unlocked chapter's dialogue waits in the record's SPDialogue,
// and the last chapter completes the card. Every reply carries the whole new record list.
//
// Data: Dream/records.json (the records at the start, DreamCardData) and Dream/cards.json
// ("fragments": character -> its fragment item; "cards": card id -> its character, its cost
// (-1: not obtainable here) and its chapters with id, sort, cost and dialogue).
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DreamCardData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivationCard.h"
#include "protocol/SprotoType/PActivationChapter.h"
#include "protocol/SprotoType/PFavoriteCardData.h"
#include "protocol/SprotoType/PGetDreamCardData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using SprotoType::DreamCardData;
using SprotoType::ItemData;

constexpr int kRefused = 1;

struct Chapter {
    int id = 0, sort = 0, cost = 0, spd = 0;
};
struct Card {
    int chr = 0;
    int cost = -1;
    std::vector<Chapter> chapters;
};

struct DreamState {
    sproto::RecordList<DreamCardData> records;
    std::map<int, int> fragments;  // character -> item
    std::map<int, Card> cards;
};

int ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

void LoadCards(Norvane::LocalServerSetup& setup, DreamState& state) {
    const std::string text = setup.LoadText("Dream/cards.json");
    if (text.empty()) return;
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.value("cards", Json()).is_object() || !doc.value("fragments", Json()).is_object()) {
        setup.Fail("Dream/cards.json: expected an object with the objects \"fragments\" and \"cards\"");
        return;
    }
    for (const auto& [chr, item] : doc["fragments"].items())
        if (item.is_number_integer()) state.fragments[ToInt(chr)] = item.get<int>();
    for (const auto& [id, c] : doc["cards"].items()) {
        if (!c.is_object()) continue;
        Card card{c.value("chr", 0), c.value("cost", -1), {}};
        for (const auto& ch : c.value("chapters", Json::array()))
            if (ch.is_object())
                card.chapters.push_back({ch.value("id", 0), ch.value("sort", 0), ch.value("cost", 0), ch.value("spd", 0)});
        state.cards[ToInt(id)] = card;
    }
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

// Takes `count` fragments of the character (pushed as an item change); false (the call refused
// with the "not enough" result) when the bag holds fewer.
bool TakeFragments(Norvane::LocalServerCall& call, const DreamState& s, int chr, int count) {
    if (count <= 0) return true;
    auto item = s.fragments.find(chr);
    if (item == s.fragments.end()) {
        call.Fail(kRefused, "the card's character has no fragments");
        return false;
    }
    return Norvane::TakeItems(call, item->second, count);
}

template <class Rsp>
Rsp Answer(const DreamState& s) {
    Rsp rsp;
    rsp.set_result(0);
    rsp.set_data(Copy(s));
    return rsp;
}

}  // namespace

NORVANE_SERVER_MODULE(Dream, setup) {
    using namespace SprotoType;
    DreamState& state = setup.state().Get<DreamState>();
    state.records = setup.LoadList<DreamCardData>("Dream/records.json");
    if (!state.records) state.records = std::make_shared<std::vector<std::shared_ptr<DreamCardData>>>();
    LoadCards(setup, state);
    setup.Keep<DreamState>([](Norvane::KeptFields& kept, DreamState& s) { kept("records", s.records); });

    setup.Handle<PGetDreamCardData>([](const PGetDreamCardData::request&, Norvane::LocalServerCall& call) {
        return Answer<PGetDreamCardData::response>(call.state().Get<DreamState>());
    });

    setup.Handle<PActivationCard>([](const PActivationCard::request& req, Norvane::LocalServerCall& call) {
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
        if (!TakeFragments(call, s, card->second.chr, card->second.cost)) return PActivationCard::response{};
        record->set_stage(1);
        record->set_schedule(0);
        return Answer<PActivationCard::response>(s);
    });

    setup.Handle<PActivationChapter>([](const PActivationChapter::request& req, Norvane::LocalServerCall& call) {
        DreamState& s = call.state().Get<DreamState>();
        for (auto& [cardId, card] : s.cards) {
            auto chapter = std::find_if(card.chapters.begin(), card.chapters.end(), [&](const Chapter& c) { return c.id == req.id(); });
            if (chapter == card.chapters.end()) continue;
            auto record = RecordOf(s, cardId, card.chr);
            if (record->stage() != 1 || chapter->sort != record->schedule() + 1) {
                call.Fail(kRefused, "the chapter is not the card's next");
                return PActivationChapter::response{};
            }
            if (!TakeFragments(call, s, card.chr, chapter->cost)) return PActivationChapter::response{};
            record->set_schedule(chapter->sort);
            record->set_SPDialogue(chapter->spd);
            if (chapter->sort >= static_cast<int>(card.chapters.size())) record->set_stage(2);
            return Answer<PActivationChapter::response>(s);
        }
        call.Fail(kRefused, "no such chapter");
        return PActivationChapter::response{};
    });

    setup.Handle<PFavoriteCardData>([](const PFavoriteCardData::request& req, Norvane::LocalServerCall& call) {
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
    });
}
