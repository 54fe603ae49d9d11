// The lists a player with years of play holds, grown past one frame in the server's kept state
// and read back by the next start, as the program does between two runs: every login fetch of
// them is answered in frames the client takes (its reply, and the pushes that follow it, each
// within the frame), a list that comes in parts reaches the client whole and in order, and what
// a list keeps is what the player would miss (new chats, mails with items to claim, new tips).
#include "localserver/modules/ChatRules.h"
#include "localserver/modules/EventsRules.h"
#include "localserver/modules/GarageKitsRules.h"
#include "localserver/ItemEntries.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/modules/MailRules.h"
#include "localserver/modules/OutfitsRules.h"
#include "localserver/modules/PhotosRules.h"
#include "localserver/modules/PlayerRules.h"
#include "localserver/modules/RoomsRules.h"
#include "localserver/StoryCards.h"
#include "localserver/modules/StoryRules.h"
#include "localserver/RawClientTestSupport.h"

#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetArticles.h"
#include "protocol/SprotoType/PGetDreams.h"
#include "protocol/SprotoType/PGetEDS.h"
#include "protocol/SprotoType/PGetFashion.h"
#include "protocol/SprotoType/PGetGarageKit.h"
#include "protocol/SprotoType/PGetMessageSkins.h"
#include "protocol/SprotoType/PGetPhotoAction.h"
#include "protocol/SprotoType/PGetRoomGoods.h"
#include "protocol/SprotoType/PGetSPDialogs.h"
#include "protocol/SprotoType/PGetTaskCardDatas.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PUpdateActivityData.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"
#include "protocol/SprotoType/PUpdateDialogData.h"
#include "protocol/SprotoType/PUpdateDreamData.h"
#include "protocol/SprotoType/PUpdateEDSData.h"
#include "protocol/SprotoType/PUpdateFashionData.h"
#include "protocol/SprotoType/PUpdateGarageKitData.h"
#include "protocol/SprotoType/PUpdateRoomGoodsData.h"
#include "protocol/SprotoType/PUpdateSPDialogData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;

// Every server here starts on this same shipped data and a store file in a temporary folder, so
// what one run leaves to the next goes through the store. A first server has its state filled
// directly through WithState and is shut down; a later one on the same store is asked over a raw
// client connection, and its replies, pushes and state are compared with ids that count up without
// gaps. The first test drives a table of cases through one loop; the second follows the mailbox
// alone through three starts.
const std::string kShippedData = std::string(NORVANE_CONTENT_DIR) + "/Server";

// An empty list, not a null one: the cases push into it straight away through the pointer.
// Assigning it to a state's field also drops what a fresh server had put there, so the counts
// checked later are exact.
template <class T>
sproto::RecordList<T> NewList() {
    // The vector holds shared pointers because the lists are handled as shared records throughout;
    // each call makes its own vector.
    return std::make_shared<std::vector<std::shared_ptr<T>>>();
}

// A chat of the history: `n` numbers it (uuid and id), with answers as long as a played chat's.
std::shared_ptr<DialogData> Chat(int n, int chr, int state) {
    // Both numbers rise with `n`, and so does the time it was got, so a higher `n` is a newer chat
    // by any of them. The uuid starts above 4294967295, so it needs more than 32 bits on its way
    // through the store and the frames.
    auto d = std::make_shared<DialogData>();
    d->set_id(100000 + n);
    d->set_uuid(5000000000LL + n);
    d->set_chr(chr);
    d->set_state(state);
    d->set_data("0102010201");
    d->set_got_dt(1700000000 + n);
    // Read 100 seconds after it came, or 0 for a chat in any state but 1.
    d->set_read_dt(state == 1 ? 1700000100 + n : 0);
    return d;
}

// The state decides whether items are attached: its tens digit must not be 0. Of the states used
// below, 111 gives 11 and gets items, while 100 and 0 both give 0 and get none.
std::shared_ptr<MailData> Mail(int id, int state) {
    auto m = std::make_shared<MailData>();
    m->set_mail_id(id);
    m->set_mail_from("编辑部");
    m->set_title("通知");
    m->set_dt("2026-12-01 10:00");
    m->set_expire_dt(2000000000);
    m->set_mail_state(state);
    m->set_content("一封普通的来信，附上一份小小的心意。");
    // Tests the last two digits, so the hundreds digit of 100 does not count as holding items.
    if (state % 100 >= 10) {
        m->set_item_data(ItemsOf(1, 50));
    }
    return m;
}

// What the client received for one login fetch: its reply and the pushes before the next reply.
struct Received {
    // Stays null when the connection ends before the reply comes; the tests assert it before
    // reading it as a response.
    std::shared_ptr<sproto::Record> reply;
    std::vector<RawClient::Packet> pushes;
    bool refused = false;
};

// Sends the request with its fields unset, so it suits protocols that ask for a whole list. Pushes
// carry no count and no end mark; the heartbeat sent right behind the request supplies one, as the
// server answers in order. It also works for PHeartbeatReq itself, because the two replies are
// told apart by session, not by protocol.
template <class P>
Received Fetch(RawClient& client) {
    const typename P::request request;
    const PHeartbeatReq::request beat;
    client.Send(P::Tag, 1, &request);
    client.Send(PHeartbeatReq::Tag, 2, &beat);  // its reply closes what the fetch sent
    Received got;
    for (;;) {
        auto packet = client.Read();
        if (!packet) {
            // A plain failure, not an ASSERT: gtest's fatal assertions return void and cannot be
            // used in a function that returns a value. What was received so far goes back to the
            // caller.
            ADD_FAILURE() << "the connection gave no more frames";
            return got;
        }
        // A header with a type is a push; a reply has just the session of its request. This must
        // be asked first, since a push answers neither session.
        if (packet->header.HasType()) {
            got.pushes.push_back(std::move(*packet));
            continue;
        }
        // The heartbeat's reply ends the fetch and is itself dropped. Any other reply is taken as
        // the one to session 1.
        if (packet->header.session() == 2) return got;
        got.refused = packet->header.result() != 0;
        got.reply = packet->record;
    }
}

// An unchecked cast: the caller must already know the record's type, from the session it asked
// with or from the push's tag, and the record must not be null. The reference is good as long as
// the record is held.
template <class R>
const R& As(const std::shared_ptr<sproto::Record>& record) {
    return static_cast<const R&>(*record);
}

// The records of a list, as the numbers the check reads (uuid, mail id, id).
template <class T, class Key>
std::vector<long long> Keys(const sproto::RecordList<T>& list, Key key) {
    // A null list reads as an empty one, so a response without its data shows up as a wrong count
    // and not as a crash. long long takes the 32-bit ids and the larger chat uuids alike.
    std::vector<long long> out;
    if (list)
        for (const auto& r : *list) out.push_back(key(*r));
    return out;
}

// A list of `n` records numbered by id from 1000000, each filled in by fill(record, n).
constexpr int kMany = 40000;
// The ids run from 1000000 to 1000000 + count - 1, so 40000 records end at 1039999. ComesWhole
// counts on exactly this numbering; `fill` runs after the id is set and must leave it alone.
template <class T, class Fill>
sproto::RecordList<T> Numbered(int count, Fill fill) {
    auto list = NewList<T>();
    for (int n = 0; n < count; ++n) {
        auto r = std::make_shared<T>();
        r->set_id(1000000 + n);
        fill(*r, n);
        list->push_back(r);
    }
    return list;
}

// A list grown by Numbered (Count records) reached the client whole and in its order: more than the reply (of
// protocol P) holds, the rest in pushes (of protocol Push) that follow it.
template <class P, class Push, int Count>
void ComesWhole(const Received& got, LocalServerState&) {
    // Starts with the reply's part; the pushes' parts are appended in the order they arrived, so
    // the joined list shows a swapped frame as well as a lost one.
    std::vector<long long> ids = Keys(As<typename P::response>(got.reply).data(), [](auto& r) { return r.id(); });
    EXPECT_FALSE(got.pushes.empty()) << "more than one frame holds";
    for (const auto& push : got.pushes) {
        // Checked before the cast below, which would otherwise read a record of another protocol
        // as this one.
        ASSERT_EQ(push.header.type(), Push::Tag);
        const auto more = Keys(As<typename Push::request>(push.record).data(), [](auto& r) { return r.id(); });
        ids.insert(ids.end(), more.begin(), more.end());
    }
    // The size comes first: a lost or repeated entry is reported as a count, before the loop
    // reports the first position out of step.
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(Count));
    for (std::size_t n = 0; n < ids.size(); ++n) ASSERT_EQ(ids[n], 1000000 + static_cast<long long>(n)) << "in the list's order";
}

// One row of the table. `grow` runs on the first server, `fetch` and `check` on the second, so
// nothing but the store links them. The std::function fields accept lambdas as well as addresses
// such as &ComesWhole<...>.
struct Case {
    const char* name;
    std::function<void(LocalServerState&)> grow;  // the kept state of years of play
    std::function<Received(RawClient&)> fetch;
    std::function<void(const Received&, LocalServerState&)> check;  // with the server's state after it
};

TEST(LoginListsTest, EveryLoginListGrownPastAFrameReachesTheClientAndKeepsWhatThePlayerWouldMiss) {
    constexpr int kChats = 6000;  // a history of 142 kB: two frames and more
    const Case cases[] = {
        {"the chat history comes whole: the reply, then pushes of the rest, in order",
         [](LocalServerState& s) {
             auto& chat = s.Get<ChatRules::ChatState>();
             chat.dialogs = NewList<DialogData>();
             // Characters 1 to 7 take turns. Just the last chat, n = 5999, is unread; it belongs
             // to character 1, since 5999 % 7 is 0.
             for (int n = 0; n < kChats; ++n) chat.dialogs->push_back(Chat(n, n % 7 + 1, n == kChats - 1 ? 0 : 1));
         },
         &Fetch<PGetDialogs>,
         [](const Received& got, LocalServerState&) {
             std::vector<long long> uuids = Keys(As<PGetDialogs::response>(got.reply).data(), [](auto& d) { return d.uuid(); });
             // A reply holding all 6000 would mean the history never outgrew a frame, and the
             // pushes below would go untested.
             EXPECT_LT(uuids.size(), static_cast<std::size_t>(kChats)) << "more than one frame holds";
             for (const auto& push : got.pushes) {
                 ASSERT_EQ(push.header.type(), PUpdateDialogData::Tag);
                 const auto more = Keys(As<PUpdateDialogData::request>(push.record).data(), [](auto& d) { return d.uuid(); });
                 uuids.insert(uuids.end(), more.begin(), more.end());
             }
             // Must hold before the loop, which indexes up to kChats - 1.
             ASSERT_EQ(uuids.size(), static_cast<std::size_t>(kChats));
             for (int n = 0; n < kChats; ++n) ASSERT_EQ(uuids[n], 5000000000LL + n) << "in the history's order";
         }},
        {"the wardrobe comes whole: the reply, then pushes of the rest, in order",
         [](LocalServerState& s) {
             auto& outfits = s.Get<OutfitsRules::OutfitsState>();
             // The count given to Numbered and the one given to ComesWhole must be the same, here
             // and in the cases below.
             outfits.owned = Numbered<FashionData>(kMany, [](FashionData& f, int n) {
                 f.set_chr(n % 7 + 1);
                 f.set_like_it(n % 2);
             });
         },
         &Fetch<PGetFashion>, &ComesWhole<PGetFashion, PUpdateFashionData, kMany>},
        {"the dream scenes come whole",
         [](LocalServerState& s) {
             // 10000 records are enough here because each carries two strings; the lists of bare
             // numbers take 40000. ComesWhole fails if a list is ever too short to need a push.
             s.Get<StoryRules::StoryState>().scenes = Numbered<EDSData>(kMany / 4, [](EDSData& d, int n) {
                 d.set_state(1);
                 d.set_chr(n % 4 + 1);
                 d.set_data("0102010201");
                 d.set_fashion("101,102,103");
             });
         },
         &Fetch<PGetEDS>, &ComesWhole<PGetEDS, PUpdateEDSData, kMany / 4>},
        {"the sweet dreams come whole",
         [](LocalServerState& s) {
             s.Get<StoryRules::StoryState>().dreams = Numbered<DreamData>(kMany, [](DreamData& d, int) { d.set_state(1); });
         },
         &Fetch<PGetDreams>, &ComesWhole<PGetDreams, PUpdateDreamData, kMany>},
        {"the standing-picture dialogues come whole",
         [](LocalServerState& s) {
             s.Get<StoryRules::StoryState>().dialogues = Numbered<SPDialogData>(kMany / 4, [](SPDialogData& d, int n) {
                 d.set_state(1);
                 d.set_chr(n % 4 + 1);
                 d.set_module_type(1);
                 d.set_data("0102010201");
                 d.set_fashion("101,102,103");
                 d.set_bg_id(3);
             });
         },
         &Fetch<PGetSPDialogs>, &ComesWhole<PGetSPDialogs, PUpdateSPDialogData, kMany / 4>},
        {"the events come whole",
         [](LocalServerState& s) {
             s.Get<EventsRules::EventsState>().activities = Numbered<ActivityData>(kMany, [](ActivityData& a, int) { a.set_state(1); });
         },
         &Fetch<PGetActivities>, &ComesWhole<PGetActivities, PUpdateActivityData, kMany>},
        {"the figures come whole",
         [](LocalServerState& s) {
             s.Get<GarageKitsRules::GarageKitsState>().kits = Numbered<GarageKitData>(kMany, [](GarageKitData& k, int n) {
                 k.set_chr(n % 4 + 1);
                 k.set_state(110);
             });
         },
         &Fetch<PGetGarageKit>, &ComesWhole<PGetGarageKit, PUpdateGarageKitData, kMany>},
        {"the room objects come whole",
         [](LocalServerState& s) {
             s.Get<RoomsRules::RoomsState>().goods = Numbered<RoomGoodsData>(kMany, [](RoomGoodsData& g, int n) {
                 g.set_chr(n % 4 + 1);
                 g.set_state(1);
             });
         },
         &Fetch<PGetRoomGoods>, &ComesWhole<PGetRoomGoods, PUpdateRoomGoodsData, kMany>},
        {"the cards come whole",
         [](LocalServerState& s) {
             // Each card gets block and ending lists of its own, so nested lists cross the store
             // and the frames too.
             s.Get<StoryCards>().cards = Numbered<ArticleData>(kMany / 4, [](ArticleData& a, int n) {
                 a.set_chr_id(n % 4 + 1);
                 a.set_state(1);
                 a.set_card_lv(30);
                 a.set_blocks(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
                 a.set_endings(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2}));
             });
         },
         &Fetch<PGetArticles>, &ComesWhole<PGetArticles, PUpdateArticlesData, kMany / 4>},
        {"the recent chats: each character's newest read ones",
         [](LocalServerState& s) {
             auto& chat = s.Get<ChatRules::ChatState>();
             chat.dialogs = NewList<DialogData>();
             // 6000 chats over seven characters: character 1 has 858, the others 857 each, all of
             // them read.
             for (int n = 0; n < kChats; ++n) chat.dialogs->push_back(Chat(n, n % 7 + 1, 1));
         },
         &Fetch<PGetChrRecentDialogs>,
         [](const Received& got, LocalServerState&) {
             const auto& reply = As<PGetChrRecentDialogs::response>(got.reply);
             const auto first = Keys(reply.chr1_data(), [](auto& d) { return d.uuid(); });
             const auto seventh = Keys(reply.chr7_data(), [](auto& d) { return d.uuid(); });
             ASSERT_GT(first.size(), 100u);
             // 6000 / 7 is 857, so fewer than that means older chats were left out; the line above
             // keeps the cut from being too deep.
             EXPECT_LT(first.size(), static_cast<std::size_t>(kChats / 7));
             // Walks back from n = 5999 to the character's last chat: 5999 for character 1, 5998
             // for character 7. `chr` must be 1 to 7, or the loop finds no match.
             const auto newestOf = [](int chr) {
                 int n = kChats - 1;
                 while (n % 7 + 1 != chr) --n;
                 return 5000000000LL + n;
             };
             EXPECT_EQ(first.back(), newestOf(1)) << "character 1's newest";
             EXPECT_EQ(seventh.back(), newestOf(7));
             EXPECT_EQ(seventh.size(), first.size()) << "as many of each";
         }},
        {"the mailbox: mails done with go first, none with items to claim",
         [](LocalServerState& s) {
             auto& box = s.Get<MailRules::MailState>();
             box.mails = NewList<MailData>();
             // 1..2000 read and done with, among them every tenth still holding its items, and
             // the newest 40 unread.
             for (int id = 1; id <= 2000; ++id) box.mails->push_back(Mail(id, id > 1960 ? 100 : id % 10 == 0 ? 111 : 0));
         },
         &Fetch<PGetMail>,
         [](const Received& got, LocalServerState& s) {
             const auto shown = Keys(As<PGetMail::response>(got.reply).data(), [](auto& m) { return m.mail_id(); });
             EXPECT_EQ(shown.size(), MailRules::kMailboxLimit);
             EXPECT_EQ(shown.back(), 2000);
             // The reply shows what the client sees; the state shows what was really dropped. A
             // mail with items may be absent from the reply, but it must still be held.
             const auto kept = Keys(s.Get<MailRules::MailState>().mails, [](auto& m) { return m.mail_id(); });
             const std::set<long long> held(kept.begin(), kept.end());
             for (int id = 10; id <= 1960; id += 10) ASSERT_TRUE(held.count(id)) << "mail " << id << " holds items to claim";
             for (int id = 1961; id <= 2000; ++id) ASSERT_TRUE(held.count(id)) << "unread mail " << id;
             // The two loops have found 236 different mails, so a size of 236 means nothing else
             // is left.
             EXPECT_EQ(held.size(), 196u + 40u) << "the mails done with went";
         }},
        {"the notebook: the newest tips, every new one among them",
         [](LocalServerState& s) {
             auto& book = s.Get<MailRules::MailState>();
             book.notes = NewList<NoteData>();
             for (int id = 1; id <= 20000; ++id) {
                 auto note = std::make_shared<NoteData>();
                 note->set_id(id);
                 // Every thousandth tip is new (state 1), 20 in all, spread from the oldest end of
                 // the list to the newest.
                 note->set_state(id % 1000 == 0 ? 1 : 2);
                 note->set_got_time(1700000000 + id);
                 book.notes->push_back(note);
             }
         },
         &Fetch<PGetNotes>,
         [](const Received& got, LocalServerState&) {
             const auto ids = Keys(As<PGetNotes::response>(got.reply).data(), [](auto& n) { return n.id(); });
             EXPECT_EQ(ids.size(), MailRules::kNotebookLimit);
             EXPECT_EQ(ids.back(), 20000);
             const std::set<long long> shown(ids.begin(), ids.end());
             for (int id = 1000; id <= 20000; id += 1000) EXPECT_TRUE(shown.count(id)) << "new tip " << id;
         }},
        {"the photo poses: the newest that fit",
         [](LocalServerState& s) {
             auto& poses = s.Get<PhotosRules::PhotosState>();
             poses.actions = NewList<PhotoActionData>();
             // These ids begin at 1000001, not at Numbered's 1000000, so the newest is 1040000.
             // The same holds for the skins and task cards below.
             for (int id = 1; id <= 40000; ++id) {
                 auto pose = std::make_shared<PhotoActionData>();
                 pose->set_id(1000000 + id);
                 poses.actions->push_back(pose);
             }
         },
         &Fetch<PGetPhotoAction>,
         [](const Received& got, LocalServerState&) {
             const auto ids = Keys(As<PGetPhotoAction::response>(got.reply).data(), [](auto& p) { return p.id(); });
             // The exact number depends on the size of a record, so a loose lower bound is
             // checked; the last id shows that the cut fell on the old end.
             EXPECT_GT(ids.size(), 1000u);
             EXPECT_EQ(ids.back(), 1040000);
         }},
        {"the chat skins: the newest that fit",
         [](LocalServerState& s) {
             auto& player = s.Get<PlayerRules::PlayerState>();
             player.skins = NewList<MessageSkinData>();
             for (int id = 1; id <= 40000; ++id) {
                 auto skin = std::make_shared<MessageSkinData>();
                 skin->set_id(1000000 + id);
                 skin->set_state(1);
                 player.skins->push_back(skin);
             }
         },
         &Fetch<PGetMessageSkins>,
         [](const Received& got, LocalServerState&) {
             const auto ids = Keys(As<PGetMessageSkins::response>(got.reply).data(), [](auto& p) { return p.id(); });
             EXPECT_GT(ids.size(), 1000u);
             EXPECT_EQ(ids.back(), 1040000);
         }},
        {"the goal board's task cards: the newest that fit",
         [](LocalServerState& s) {
             auto& player = s.Get<PlayerRules::PlayerState>();
             player.tasks = NewList<TaskCardData>();
             for (int id = 1; id <= 40000; ++id) {
                 auto card = std::make_shared<TaskCardData>();
                 card->set_id(1000000 + id);
                 card->set_state(1);
                 player.tasks->push_back(card);
             }
         },
         &Fetch<PGetTaskCardDatas>,
         [](const Received& got, LocalServerState&) {
             const auto ids = Keys(As<PGetTaskCardDatas::response>(got.reply).data(), [](auto& p) { return p.id(); });
             EXPECT_GT(ids.size(), 1000u);
             EXPECT_EQ(ids.back(), 1040000);
         }},
    };
    for (const Case& c : cases) {
        // Names the case in each failure inside the loop, as all cases share these lines.
        SCOPED_TRACE(c.name);
        testkit::TestWorld world;
        // A new folder for each case, so no case starts from another's store. Declared before the
        // servers, it is removed after they are gone.
        testkit::TempDir folder("norvane-login-lists");
        const std::string store = (folder.path() / "localserver.db").string();
        {
            // The inner scope ends this server before the next one opens the same store file.
            LocalGameServer before{LocalGameServer::Options{kShippedData, store}};
            ASSERT_TRUE(before.Start()) << before.failure();
            before.WithState(c.grow);  // kept in the store
            before.Stop();
        }
        LocalGameServer server{LocalGameServer::Options{kShippedData, store}};
        ASSERT_TRUE(server.Start()) << server.failure();
        RawClient client(server.gamePort());
        // Also takes up any pushes the run's first request sets off. Left to the list's fetch,
        // they would be counted among its pushes, and ComesWhole would fail on their tag.
        const Received got = Fetch<PHeartbeatReq>(client);  // the run's first request
        ASSERT_TRUE(got.reply);
        const Received list = c.fetch(client);
        // Guards the checks, which cast and read the reply without asking again.
        ASSERT_TRUE(list.reply) << "a reply the client reads";
        ASSERT_FALSE(list.refused) << "refused: the player could not log in";
        server.WithState([&](LocalServerState& s) { c.check(list, s); });
        // Reached even when an ASSERT inside a check fails, since that leaves just the check's own
        // function.
        EXPECT_FALSE(world.LogContains("does not fit in a frame"));
    }
}

TEST(LoginListsTest, TheMailboxIsCutBeforeTheRunsFirstRequestAndKeptSoWithoutTheMailScreen) {
    testkit::TestWorld world;
    testkit::TempDir folder("norvane-login-mailbox");
    const std::string store = (folder.path() / "localserver.db").string();
    // Each call opens the same store, so the previous server must be gone by then; the blocks
    // below see to that. EXPECT is used because the lambda returns the server.
    const auto started = [&] {
        auto server = std::make_unique<LocalGameServer>(LocalGameServer::Options{kShippedData, store});
        EXPECT_TRUE(server->Start()) << server->failure();
        return server;
    };
    const auto held = [](LocalGameServer& server) {
        return server.WithState([](LocalServerState& s) { return s.Peek<MailRules::MailState>().mails->size(); });
    };
    {
        auto server = started();
        server->WithState([](LocalServerState& s) {
            // Adds to the box and does not replace it, so the mails a new store begins with stay;
            // that is why the next start finds more than 2000.
            auto& box = s.Get<MailRules::MailState>();
            for (int id = 1; id <= 2000; ++id) box.mails->push_back(Mail(100 + id, 0));  // read, nothing to claim
        });
    }
    {
        auto server = started();
        // Starting alone cuts nothing; the box is still whole until a client asks for something.
        EXPECT_GT(held(*server), 2000u) << "as an earlier run kept it";
        RawClient client(server->gamePort());
        // What it returns is not needed. Fetch comes back after a second heartbeat is answered, so
        // the first request has been fully dealt with when the box is counted.
        const auto beat = Fetch<PHeartbeatReq>(client);  // the run's first request, no mail screen
        EXPECT_EQ(held(*server), MailRules::kMailboxLimit);
    }
    // No client connects to this third server, so no request can cut the box again: the count is
    // what the second run stored.
    auto server = started();
    EXPECT_EQ(held(*server), MailRules::kMailboxLimit) << "the store holds the box as cut";
}

}  // namespace
}  // namespace Norvane
