// The dream-card family of the shared service: a cost text's fragment count, the replies that
// replace the kept list (and the refusals that keep it), the push, the favourite look-up and the
// card badge that the page and the player layer's badge share.
#include "storymodes/dream/DreamTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "player/CommonBadgeConditions.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PActivationCard.h"
#include "protocol/SprotoType/PActivationChapter.h"
#include "protocol/SprotoType/PFavoriteCardData.h"
#include "protocol/SprotoType/PGetDreamCardData.h"
#include "protocol/SprotoType/PUpdateDreamCardData.h"
#include "storymodes/dream/CommonDreamCard.h"
#include "storymodes/dream/DreamCardModel.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace dreamtest;

class CommonDreamCardTest : public DreamTest {};

TEST(ParseFragmentNumTest, OnlyExactlyTwoPartsWithANumberCount) {
    // The text must split at '&' into exactly two parts and the second must be a whole number, so
    // "id&5x" gives 0 instead of 5. A minus sign is accepted: "id&-2" comes back as -2, so 0 is
    // not the lowest result a caller can meet. 99999999999 does not fit a 32-bit int and counts as
    // 0 rather than wrapping.
    const struct {
        const char* text;
        int count;
    } cases[] = {{"id&5", 5}, {"5", 0}, {"id&", 0}, {"id&abc", 0}, {"a&b&c", 0}, {"id&-2", -2},
                 {"19101&10", 10}, {"id&5x", 0}, {"id&99999999999", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(CommonDreamCard::ParseFragmentNum(c.text), c.count) << c.text;
}

TEST_F(CommonDreamCardTest, TheLoginFetchTakesTheListOnlyOnSuccess) {
    EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(101), nullptr) << "no list before the reply";
    // The refusal (3) has to come first: once a success has stored the list, a refusal that
    // wrongly stored it too would go unnoticed.
    for (int result : {3, 0}) {
        server.SetHandler(Protocol::PGetDreamCardData::Tag, [result](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetDreamCardData::response>();
            rsp->set_result(result);
            // Both rounds carry the same card, so the result code is the one thing that can decide
            // whether the list is taken.
            rsp->set_data(CardList({Card(101, 1, 2)}));
            return testkit::FakeGameServer::Reply{rsp, result, {}};
        });
        CommonDreamCard::RequestDreamData(*common);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(common->dreamCards.has_value(), result == 0);
    }
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(CommonDreamCard::GetDreamCardDataById(101), nullptr);
    EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(101)->schedule(), 2);
}

TEST_F(CommonDreamCardTest, ARefusedChangeKeepsTheListAndRunsOnlyTheRefusal) {
    using Send = std::function<void(CommonDreamCard::Callback, CommonDreamCard::Callback)>;
    // Each row pairs a scripted answer with the request that triggers it, so the three kinds of
    // change go through the same checks below.
    const struct {
        const char* name;
        std::function<void(DreamTest&, int, std::vector<std::shared_ptr<SprotoType::DreamCardData>>)> answer;
        Send send;
    } cases[] = {
        {"favourite", [](DreamTest& t, int r, auto l) { t.Answer<SprotoType::PFavoriteCardData, Protocol::PFavoriteCardData>(r, l); },
         [](auto d, auto f) { CommonDreamCard::RequestFavoriteCard(103, 1, d, f); }},
        {"card", [](DreamTest& t, int r, auto l) { t.Answer<SprotoType::PActivationCard, Protocol::PActivationCard>(r, l); },
         [](auto d, auto f) { CommonDreamCard::RequestActivationCard(103, d, f); }},
        {"chapter", [](DreamTest& t, int r, auto l) { t.Answer<SprotoType::PActivationChapter, Protocol::PActivationChapter>(r, l); },
         [](auto d, auto f) { CommonDreamCard::RequestActivationChapter(10103, d, f); }},
    };
    for (const auto& c : cases) {
        // Every round starts again from two cards without a favourite, since the success at the
        // end of the previous round left just card 103, marked as favourite.
        SetCards({Card(101, 1, 2), Card(103, 2, 1)});
        int done = 0, refused = 0;
        // The refused reply still carries a list, and one that differs from the kept list in size
        // and favourite. Had it been stored, the size would be 1 and character 1 would have a
        // favourite.
        c.answer(*this, 1, {Card(103, 2, 1, 1)});
        c.send([&] { ++done; }, [&] { ++refused; });
        ASSERT_TRUE(Settled()) << c.name;
        EXPECT_EQ(done, 0) << c.name;
        EXPECT_EQ(refused, 1) << c.name;
        EXPECT_EQ(common->dreamCards->size(), 2u) << c.name << ": the list is kept";
        EXPECT_EQ(CommonDreamCard::GetFavoriteDreamCardData(1), nullptr) << c.name;

        // The same list now comes with result 0. The counters are not reset: done going to 1 while
        // refused stays at 1 shows that each reply ran exactly one of its two callbacks.
        c.answer(*this, 0, {Card(103, 2, 1, 1)});
        c.send([&] { ++done; }, [&] { ++refused; });
        ASSERT_TRUE(Settled()) << c.name;
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_EQ(refused, 1) << c.name;
        EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(101), nullptr) << c.name << ": replaced whole, never merged";
        ASSERT_NE(CommonDreamCard::GetFavoriteDreamCardData(1), nullptr) << c.name;
    }
}

TEST_F(CommonDreamCardTest, APushReplacesTheListAndPostsTheUpdate) {
    int updates = 0;
    EventToken heard = QEventSystem::Subscribe(GameSystemEvents::OnDreamCardUpdate, [&](int, const EventArgs&) { ++updates; });
    // Both cards start as favourites, so the empty push has records and a favourite to remove.
    SetCards({Card(101, 1, 2, 1), Card(103, 2, 1, 1)});
    auto push = std::make_shared<SprotoType::PUpdateDreamCardData::request>();
    // An empty list is a real replacement, not a sign that nothing changed: every record goes.
    push->set_data(CardList({}));
    EXPECT_EQ(CommonDreamCard::OnUpdateDreamCardData(*common, push), nullptr) << "no reply";
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(CommonDreamCard::GetDreamCardDataById(101), nullptr);
    EXPECT_EQ(CommonDreamCard::RecordOrPlaceholder(101, 1)->stage(), 0) << "every card reads as not obtained";
    EXPECT_EQ(CommonDreamCard::GetFavoriteDreamCardData(1), nullptr);

    // Two favourites of one character: the first listed wins; another character's is its own.
    push->set_data(CardList({Card(103, 2, 1, 1), Card(101, 2, 5, 1), Card(201, 2, 1, 1, 0, 2)}));
    // Card 103 is listed before 101, so the expected 103 shows that list order decides and not the
    // lower id. The last argument of card 201 makes it character 2's.
    CommonDreamCard::OnUpdateDreamCardData(*common, push);
    EXPECT_EQ(CommonDreamCard::GetFavoriteDreamCardData(1)->id(), 103);
    EXPECT_EQ(CommonDreamCard::GetFavoriteDreamCardData(2)->id(), 201);
}

TEST_F(CommonDreamCardTest, TheBadgeRuleIsSharedWithThePlayerLayersBadge) {
    // Card 104 has no chapter at all: once obtained it has no next chapter.
    WriteTable("DreamCardTable", CardRow(101, 1, 5, 1, "19101&10") + "," + CardRow(102, 1, 1, 2, "19101&0") + "," +
                                     CardRow(104, 1, 1, 1, "19101&10"));
    const auto& cards = DreamCardModel::Instance();
    // Stage 0 compares the fragments with the card's own cost, stage 1 with the cost of the
    // chapter whose sort is schedule + 1, and stage 2 is off whatever the count. For 101 at stage
    // 1 and schedule 2 that is chapter 3 at cost 10, so 9 is off and 10 is on.
    const struct {
        int card, stage, schedule, fragments;
        bool on;
    } cases[] = {
        {104, 1, 0, 0, true},    // no chapter of sort schedule + 1: always on
        {102, 0, 0, 0, false},   // obtained elsewhere, even though free
        {101, 0, 0, 10, true},   // affordable
        {101, 0, 0, 9, false},   // one short
        {101, 1, 2, 9, false},   // next chapter costs 10
        {101, 1, 2, 10, true},
        {101, 2, 5, 99, false},  // complete
    };
    for (const auto& c : cases) {
        // The record and the fragment count are stored as well as passed to BadgeOn, because
        // DreamFragmentsReady takes only the character and has to find both itself.
        SetCards({Card(c.card, c.stage, c.schedule)});
        SetFragments(c.fragments);
        EXPECT_EQ(CommonDreamCard::BadgeOn(*cards.GetDreamCardById(c.card), *Card(c.card, c.stage, c.schedule), c.fragments), c.on)
            << c.card << " stage " << c.stage << " with " << c.fragments;
        // The player layer's badge asks every card of the character; the others read as not
        // obtained and cost 10, so they stay off below 10 fragments.
        if (c.fragments < 10) {
            // From 10 fragments on, the two answers may differ. With 99, a complete 101 is off by
            // itself, but 104, absent from the list, could be bought for 10 and would turn the
            // character's badge on.
            EXPECT_EQ(CommonBadgeConditions::DreamFragmentsReady(1), c.on) << c.card << " stage " << c.stage;
        }
    }
}

}  // namespace
}  // namespace Norvane
