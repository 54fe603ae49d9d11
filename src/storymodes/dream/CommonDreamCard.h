#pragma once
// The dream cards, a family of the shared CommonProxy: the player's card records (`dreamCards`),
// fetched at login (PGetDreamCardData) and replaced whole by every successful reply and by the
// push PUpdateDreamCardData; the three requests of the dream page (obtain a card, unlock a
// chapter, mark or clear the favourite); and the rules every dream screen shares (a cost text's
// fragment count, the next chapter, the card badge).
//
//   CommonDreamCard::RequestActivationChapter(chapter->id, [] { ...redraw... }, [] { ...button back... });
//   int cost = CommonDreamCard::ParseFragmentNum(card->consume);
//
// Until the login list arrives (or when it was refused) every look-up answers as for an empty
// list. Install binds the login request and the push into CommonProxy's seams and answers the
// player layer's dream-card questions and the dream-scene player's sweet-dream outfit.
// Main thread only.
#include "net/RpcHandlers.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace SprotoType {
class DreamCardData;
}

namespace Norvane {

class CommonProxy;
struct DreamCard;
struct DreamChapter;

class CommonDreamCard {
public:
    using Callback = std::function<void()>;
    using Record = std::shared_ptr<SprotoType::DreamCardData>;

    static constexpr int kNotObtained = 0;
    static constexpr int kObtained = 1;
    static constexpr int kComplete = 2;

    static void Install();

    // PGetDreamCardData: on success the kept list becomes the reply's; posts nothing.
    static void RequestDreamData(CommonProxy& proxy);
    // PActivationCard, PActivationChapter, PFavoriteCardData: on success the kept list becomes the
    // reply's and `done` runs; on a refusal the list stays and only `refused` runs (when given).
    static void RequestActivationCard(int id, Callback done, Callback refused = {});
    static void RequestActivationChapter(int chapterId, Callback done, Callback refused = {});
    static void RequestFavoriteCard(int id, int favorite, Callback done, Callback refused = {});
    // The push: the kept list becomes the pushed one, then OnDreamCardUpdate (2052). No reply.
    static RecordPtr OnUpdateDreamCardData(CommonProxy& proxy, const RecordPtr& push);

    // The first kept record of that card, or null.
    static Record GetDreamCardDataById(int id);
    // The first kept record of the character marked favourite, or null.
    static Record GetFavoriteDreamCardData(int chr);
    // The kept record, or a new placeholder (stage, schedule and favorite 0) that is not stored.
    static Record RecordOrPlaceholder(int cardId, int chr);

    // The fragment count of a cost text "<item>&<count>": 0 unless it splits into exactly two
    // parts whose second is a 32-bit decimal number.
    static int ParseFragmentNum(std::string_view consume);
    // The player's count of the character's fragment item (0 without that item).
    static int FragmentCount(int chr);
    // The first of `chapters` (in the given order) whose sort is schedule + 1, or null.
    static const DreamChapter* NextChapter(const std::vector<const DreamChapter*>& chapters, int schedule);
    // The cost of the card's next chapter (0 when there is none).
    static int NextChapterCost(int cardId, int schedule);
    // Whether a card has something to do with `fragments` in hand.
    static bool BadgeOn(const DreamCard& card, const SprotoType::DreamCardData& record, int fragments);
};

}  // namespace Norvane
