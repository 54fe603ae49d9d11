/*
 * Merges received records into the stored lists, with a matching rule for each kind of record.
 * Most rules match on a key and lean on ListRules, while red points go by position. Where a rule
 * appends, the stored list shares the received object instead of copying it, and a null list is
 * created only when there is something to append.
 */
#include "protocol/InventoryRules.h"

#include "protocol/ListRules.h"
#include "protocol/SprotoType/GuideData.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PhotoActionData.h"
#include "protocol/SprotoType/RedPointData.h"
#include "protocol/SprotoType/TaskCardData.h"

namespace Norvane {

namespace {

using SprotoType::GuideData;

// Both fields must match, so (1, 100) and (1, 200) are different guides; of repeated pairs the
// first is found.
std::shared_ptr<GuideData> findGuide(const sproto::RecordList<GuideData>& list, const GuideData& g) {
    if (!list) return nullptr;
    for (const auto& e : *list)
        if (e && e->gid() == g.gid() && e->first_action() == g.first_action()) return e;
    return nullptr;
}

void mergeGuides(sproto::RecordList<GuideData>& list, const sproto::RecordList<GuideData>& received, bool push) {
    if (!received) return;
    for (const auto& g : *received) {
        if (!g) continue;
        // The search sees entries appended earlier in the same call, so a pair received twice is
        // stored once.
        if (auto stored = findGuide(list, *g)) {
            // With push set, a stored 1 stays 1 when 0 arrives, and a 2 is ignored as well. The
            // filter covers stored guides only: a new one is appended with whatever state it has.
            if (!push || g->state() == 1) stored->set_state(g->state());
        } else {
            if (!list) list = std::make_shared<std::vector<std::shared_ptr<GuideData>>>();
            list->push_back(g);
        }
    }
}

} // namespace

void InventoryRules::MergeGuideReply(sproto::RecordList<GuideData>& list, const sproto::RecordList<GuideData>& received) {
    mergeGuides(list, received, false);
}

void InventoryRules::MergeGuidePush(sproto::RecordList<GuideData>& list, const sproto::RecordList<GuideData>& received) {
    mergeGuides(list, received, true);
}

void InventoryRules::ApplyRedPointReply(RedPointStore& store, const sproto::RecordList<SprotoType::RedPointData>& data) {
    if (!data) return;
    for (size_t i = 0; i < data->size() && i < RedPointStore::kModuleCount; ++i) {
        const auto& e = (*data)[i];
        // A null element still overwrites its module, with a null list. Modules past the end of
        // the data keep theirs.
        store.modules[static_cast<int>(i) + 1] = e ? e->list() : nullptr;
    }
}

void InventoryRules::ApplyRedPointPush(RedPointStore& store, const sproto::RecordList<SprotoType::RedPointData>& data) {
    if (!data) return;
    for (size_t i = 0; i < data->size() && i < RedPointStore::kModuleCount; ++i) {
        const int module = static_cast<int>(i) + 1;
        const auto& e = (*data)[i];
        // An empty list that is present counts as a list and wipes the module's badges; only an
        // absent one keeps them.
        if (e && e->HasList()) store.modules[module] = e->list();
        // Runs for null elements too, since the position alone decides.
        store.cleared[module].clear();
    }
}

void InventoryRules::PushTaskCards(sproto::RecordList<SprotoType::TaskCardData>& list,
                                   const sproto::RecordList<SprotoType::TaskCardData>& received) {
    if (!received) return;
    auto idOf = [](const SprotoType::TaskCardData& c) -> int64_t { return c.id(); };
    for (const auto& c : *received) {
        if (!c) continue;
        if (auto stored = ListRules::FindBy(list, c->id(), idOf)) {
            // The stored object is kept, so other holders of it see the new state, and its
            // remaining fields stay as they were.
            stored->set_state(c->state());
        } else {
            if (!list) list = std::make_shared<std::vector<std::shared_ptr<SprotoType::TaskCardData>>>();
            list->push_back(c);
        }
    }
}

// The list pointer is const but the vector behind it is changed; a null list stays null.
void InventoryRules::PushLotteryTimes(const sproto::RecordList<SprotoType::LotteryTimesData>& list,
                                      const sproto::RecordList<SprotoType::LotteryTimesData>& received) {
    if (!received) return;
    for (const auto& r : *received)
        ListRules::ReplaceExistingBy(list, r, [](const SprotoType::LotteryTimesData& t) -> int64_t { return t.lottery_type(); });
}

std::shared_ptr<SprotoType::MessageSkinData> InventoryRules::CurrentSkin(
    const sproto::RecordList<SprotoType::MessageSkinData>& list) {
    // The state serves as the search key here, so FindBy returns the first skin whose state is 1.
    return ListRules::FindBy(list, 1, [](const SprotoType::MessageSkinData& s) -> int64_t { return s.state(); });
}

void InventoryRules::PushPhotoActions(sproto::RecordList<SprotoType::PhotoActionData>& list,
                                      const sproto::RecordList<SprotoType::PhotoActionData>& received) {
    if (!received) return;
    auto idOf = [](const SprotoType::PhotoActionData& p) -> int64_t { return p.id(); };
    for (const auto& p : *received) {
        if (!p) continue;
        // Removing before appending moves a known id to the end, and an id pushed twice keeps only
        // its last record.
        ListRules::RemoveAllBy(list, p->id(), idOf);
        if (!list) list = std::make_shared<std::vector<std::shared_ptr<SprotoType::PhotoActionData>>>();
        list->push_back(p);
    }
}

} // namespace Norvane
