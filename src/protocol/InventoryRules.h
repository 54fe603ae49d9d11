#pragma once
// List-keeping rules of the inventory-side records beyond replace-by-key-or-append (ListRules):
// guides, red points, task cards, draw counts, chat skins and photo actions.

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "sproto/Types.h"

namespace SprotoType {
class GuideData;
class RedPointData;
class TaskCardData;
class LotteryTimesData;
class MessageSkinData;
class PhotoActionData;
}

namespace Norvane {

// Server-side badges per red-point module (1 to 28) and the badges the player cleared locally.
struct RedPointStore {
    static constexpr int kModuleCount = 28;
    std::map<int, sproto::List<int32_t>> modules;
    std::map<int, std::set<int32_t>> cleared;
};

struct InventoryRules {
    // Guides are keyed by (gid, first_action). A reply's stored entry takes the received state; a
    // pushed stored entry takes it only when it is 1 (a finished guide is never reset). New
    // entries are appended.
    static void MergeGuideReply(sproto::RecordList<SprotoType::GuideData>& list,
                                const sproto::RecordList<SprotoType::GuideData>& received);
    static void MergeGuidePush(sproto::RecordList<SprotoType::GuideData>& list,
                               const sproto::RecordList<SprotoType::GuideData>& received);

    // Element i belongs to module i + 1; elements past module 28 are ignored. A reply stores every
    // element as its module's list; a push stores the elements that carry a list and empties the
    // locally cleared set of every module it has a position for.
    static void ApplyRedPointReply(RedPointStore& store, const sproto::RecordList<SprotoType::RedPointData>& data);
    static void ApplyRedPointPush(RedPointStore& store, const sproto::RecordList<SprotoType::RedPointData>& data);

    // A pushed card that is stored changes only the stored state; a new card is appended.
    static void PushTaskCards(sproto::RecordList<SprotoType::TaskCardData>& list,
                              const sproto::RecordList<SprotoType::TaskCardData>& received);

    // Each pushed element replaces the entry with the same lottery_type; other types are dropped.
    static void PushLotteryTimes(const sproto::RecordList<SprotoType::LotteryTimesData>& list,
                                 const sproto::RecordList<SprotoType::LotteryTimesData>& received);

    // The chat skin in use: the first owned skin with state 1, or nullptr.
    static std::shared_ptr<SprotoType::MessageSkinData> CurrentSkin(
        const sproto::RecordList<SprotoType::MessageSkinData>& list);

    // Every stored element with a pushed id is removed, then the pushed one appended.
    static void PushPhotoActions(sproto::RecordList<SprotoType::PhotoActionData>& list,
                                 const sproto::RecordList<SprotoType::PhotoActionData>& received);
};

} // namespace Norvane
