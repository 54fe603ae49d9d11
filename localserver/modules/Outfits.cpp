// The local server's side of the outfits: the outfits the player owns, fetched after login; the
// recommendation, which becomes what the character wears; the switch of a character's outfit
// mode; the like flag; and the end of a room's outfit dialogue. A change goes back to the client
// as the server's push of the changed record after the reply.
//
// Data: Outfits/fashions.json (FashionData), the owned outfits at the start. What a character
// wears and its outfit mode are the character records of the player (`fashion`, `fashion_state`).
// Which ids are outfits, of which character and type, is the client's Fashion table.
//
// The rules are named in OutfitsRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/OutfitsRules.h"

#include "localserver/ClientTables.h"
#include "localserver/Deeds.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PUpdateFashionData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

namespace Norvane::OutfitsRules {
namespace {

using namespace SprotoType;

std::shared_ptr<CharacterData> CharacterOf(LocalServerState& state, int chr) {
    if (const auto& list = state.player->characters())
        for (const auto& c : *list)
            if (c && c->id() == chr) return c;
    return nullptr;
}

}  // namespace

bool IsOutfit(LocalServerState& state, int fashionId) { return state.Get<OutfitsState>().catalogue.count(fashionId) > 0; }

bool Owns(LocalServerState& state, int fashionId) {
    const auto& owned = state.Get<OutfitsState>().owned;
    if (owned)
        for (const auto& outfit : *owned)
            if (outfit && outfit->id() == fashionId) return true;
    return false;
}

bool GiveOutfit(LocalServerCall& call, int fashionId) {
    auto& outfits = call.state().Get<OutfitsState>();
    const auto row = outfits.catalogue.find(fashionId);
    if (row == outfits.catalogue.end() || Owns(call.state(), fashionId)) return false;
    if (!outfits.owned) outfits.owned = std::make_shared<std::vector<std::shared_ptr<FashionData>>>();
    auto added = std::make_shared<FashionData>();
    added->set_id(fashionId);
    added->set_chr(row->second.first);
    added->set_like_it(0);
    outfits.owned->push_back(added);
    PUpdateFashionData::request push;
    push.set_data(std::make_shared<std::vector<std::shared_ptr<FashionData>>>(1, std::make_shared<FashionData>(*added)));
    call.Push<PUpdateFashionData>(push);
    if (row->second.second == 0) ReportDeed(call, Deed::Outfit, row->second.first);
    return true;
}

PGetFashion::response GetOutfits(const PGetFashion::request&, LocalServerCall& call) {
    PGetFashion::response rsp;
    rsp.set_result(0);
    // A wardrobe past one frame comes in parts: the reply, then pushes the client merges.
    LoginLists::DataInParts<PUpdateFashionData>(call, rsp, call.state().Get<OutfitsState>().owned);
    return rsp;
}

PSpecifyFashion::response Wear(const PSpecifyFashion::request& req, LocalServerCall& call) {
    PSpecifyFashion::response rsp;
    auto character = CharacterOf(call.state(), req.chr());
    if (!character) {
        call.Fail(kNotOwned, "no such character");
        return rsp;
    }
    rsp.set_result(0);
    character->set_fashion(req.fashion());
    PushCharacterChange(call, character);
    return rsp;
}

PChangeToRandomMode::response SwitchMode(const PChangeToRandomMode::request& req, LocalServerCall& call) {
    PChangeToRandomMode::response rsp;
    auto character = CharacterOf(call.state(), req.chr());
    if (!character) {
        call.Fail(kNotOwned, "no such character");
        return rsp;
    }
    rsp.set_result(0);
    // The last digit of the state is the mode: 0 the character chooses, 1 the recommendation.
    const int state = character->fashion_state();
    character->set_fashion_state(state - state % 10 + (state % 10 == 0 ? 1 : 0));
    PushCharacterChange(call, character);
    return rsp;
}

PLikeIt::response ToggleLike(const PLikeIt::request& req, LocalServerCall& call) {
    PLikeIt::response rsp;
    const auto& owned = call.state().Get<OutfitsState>().owned;
    for (const auto& outfit : owned ? *owned : std::vector<std::shared_ptr<FashionData>>{}) {
        if (!outfit || outfit->id() != req.id()) continue;
        rsp.set_result(0);
        outfit->set_like_it(outfit->like_it() == 1 ? 0 : 1);
        PUpdateFashionData::request push;
        push.set_data(std::make_shared<std::vector<std::shared_ptr<FashionData>>>(1, outfit));
        call.Push<PUpdateFashionData>(push);
        return rsp;
    }
    call.Fail(kNotOwned, "outfit not owned");
    return rsp;
}

PFinsihFashionRoomDS::response FinishRoomDialogue(const PFinsihFashionRoomDS::request&, LocalServerCall&) {
    PFinsihFashionRoomDS::response rsp;
    rsp.set_result(0);
    return rsp;
}

}  // namespace Norvane::OutfitsRules

NORVANE_SERVER_MODULE(Outfits, setup) {
    using namespace SprotoType;
    using namespace Norvane::OutfitsRules;
    auto& outfits = setup.state().Get<OutfitsState>();
    outfits.owned = setup.LoadList<FashionData>("Outfits/fashions.json");
    for (const auto& row : Norvane::ClientTableRows(setup, "FashionTable"))
        outfits.catalogue[row.value("id", 0)] = {row.value("chr", 0), row.value("type", 0)};
    setup.Keep<OutfitsState>([](Norvane::KeptFields& kept, OutfitsState& s) { kept("owned", s.owned); });

    setup.Handle<PGetFashion>(&GetOutfits);
    setup.Handle<PSpecifyFashion>(&Wear);
    setup.Handle<PChangeToRandomMode>(&SwitchMode);
    setup.Handle<PLikeIt>(&ToggleLike);
    setup.Handle<PFinsihFashionRoomDS>(&FinishRoomDialogue);
}
