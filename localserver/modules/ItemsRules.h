#pragma once
// The bag module's rules (localserver/modules/Items.cpp), by name: the package fetched after login and the
// item operations (a use, a choose-one box, a decomposition, a composition), by the rows of the
// client's Item table.
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PComposeItem.h"
#include "protocol/SprotoType/PDecomposeItem.h"
#include "protocol/SprotoType/PGetPackage.h"
#include "protocol/SprotoType/PUseItem.h"
#include "protocol/SprotoType/PUseItem1InN.h"
#include "tables/RPdiagramModel.h"

#include <map>
#include <utility>
#include <vector>

namespace Norvane::ItemsRules {

// A piece's composition: so many of it make one of the result.
struct Composition {
    int need = 0;
    int result = 0;
};

struct ItemsState {
    std::map<int, Composition> compose;            // by piece
    std::map<int, ItemList> choose;                // box -> the reward of each slot
    std::map<int, ItemList> decompose;             // item -> what one unit decomposes into
    std::map<int, int> energy;                     // item -> energy per use
    std::map<int, std::pair<int, int>> resonance;  // gift -> (character, points per use)
    std::vector<RPdiagram> roadMap;                // the characters' road-map steps
};

// The error codes of the error table's item rows (the ledger's own, PaidItems.h, besides).
constexpr int kCannotUse = 42;
constexpr int kEnergyFull = 18;

// The whole bag; one too long for a frame comes in parts: the reply carries the first entries
// and pushes of added entries carry the rest.
SprotoType::PGetPackage::response GetPackage(const SprotoType::PGetPackage::request&, LocalServerCall& call);
// A use spends the items: an energy item (refused at full energy) pays its energy, a resonance
// gift adds to its character's resonance (announcing the road-map steps reached and counting the
// goals of that resonance).
SprotoType::PUseItem::response UseItem(const SprotoType::PUseItem::request& req, LocalServerCall& call);
// A choose-one box pays the reward of the chosen slot.
SprotoType::PUseItem1InN::response UseChooseOneBox(const SprotoType::PUseItem1InN::request& req, LocalServerCall& call);
// An item that decomposes pays, for each unit, its Reward row's items.
SprotoType::PDecomposeItem::response Decompose(const SprotoType::PDecomposeItem::request& req, LocalServerCall& call);
// A piece composes into its result once enough are held; the reply names what was made, the
// bag's changes come as a push.
SprotoType::PComposeItem::response Compose(const SprotoType::PComposeItem::request& req, LocalServerCall& call);

}  // namespace Norvane::ItemsRules
