// The local server's side of the events: the open-event list and the records of the recurring
// events fetched after login (seven days with its tasks, the sign-in month, the cumulative
// top-up, hide-and-seek), and empty answers for the single events that have no sample record.
//
// Data: Events/activities.json (the open events, a list of ActivityData), Events/sevendays.json
// (SevenDaysData), Events/signin.json (SignInData), Events/recharge.json
// (ActivityTotalRechargeData), Events/hideandseek.json (ActivityHideAndSeekData).
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "protocol/SprotoType/PEnterInvitationActivate.h"
#include "protocol/SprotoType/PEntryQuestionnaire.h"
#include "protocol/SprotoType/PEntryTacitChallenge.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekData.h"
#include "protocol/SprotoType/PGetActivityNewYearData.h"
#include "protocol/SprotoType/PGetActivityTempleData.h"
#include "protocol/SprotoType/PGetActivityTempleShopData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeData.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSignInCatData.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SignInData.h"

namespace {

// Answers the fetches of the event screens from records read once at setup. The setup fills the
// one EventsState that the server's state holds, and each fetch with a record finds it again
// through the call and puts its field in the reply. No handler here changes a record or looks at
// its request, so whoever asks gets what the state holds at that moment. The type sits in an
// unnamed namespace, so other source files cannot name it to reach these records through Get.
struct EventsState {
    // The list is a pointer to a vector of record pointers, so the list and its entries can each
    // be null; code that walks it has to test both.
    sproto::RecordList<SprotoType::ActivityData> activities;
    std::shared_ptr<SprotoType::SevenDaysData> sevenDays;
    std::shared_ptr<SprotoType::SignInData> signIn;
    std::shared_ptr<SprotoType::ActivityTotalRechargeData> recharge;
    std::shared_ptr<SprotoType::ActivityHideAndSeekData> hideAndSeek;
};

// A fetch without a sample record: success and no record.
template <class P>
void AnswerEmpty(Norvane::LocalServerSetup& setup) {
    // The lambda captures nothing: setup is only needed to register it, and the reply depends on
    // neither the request nor the state.
    setup.Handle<P>([](const typename P::request&, Norvane::LocalServerCall&) {
        typename P::response rsp;
        // Only the result is set below, so a client has to tell "no record" by the missing data,
        // not by an error code.
        rsp.set_result(0);
        return rsp;
    });
}

}  // namespace

NORVANE_SERVER_MODULE(Events, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;

    // The reference matters: with a copy, the loads below would fill a local object and the
    // handlers would not find the records.
    EventsState& events = setup.state().Get<EventsState>();
    events.activities = setup.LoadList<ActivityData>("Events/activities.json");
    events.sevenDays = setup.LoadRecord<SevenDaysData>("Events/sevendays.json");
    events.signIn = setup.LoadRecord<SignInData>("Events/signin.json");
    events.recharge = setup.LoadRecord<ActivityTotalRechargeData>("Events/recharge.json");
    events.hideAndSeek = setup.LoadRecord<ActivityHideAndSeekData>("Events/hideandseek.json");

    // The state is looked up through the call at each request instead of capturing `events`, so a
    // list put in its place later is what the next fetch answers. The list goes out whole, with no
    // filter by an event's state.
    setup.Handle<PGetActivities>([](const PGetActivities::request&, LocalServerCall& call) {
        PGetActivities::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<EventsState>().activities);
        return rsp;
    });
    // The tasks travel inside this record (task_data), so their progress and states arrive with
    // the same reply.
    setup.Handle<PGetSevenDaysData>([](const PGetSevenDaysData::request&, LocalServerCall& call) {
        PGetSevenDaysData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<EventsState>().sevenDays);
        return rsp;
    });
    setup.Handle<PGetSignInData>([](const PGetSignInData::request&, LocalServerCall& call) {
        PGetSignInData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<EventsState>().signIn);
        return rsp;
    });
    // The score and the tiers' states go out as stored; the fetch does not work out one from the
    // other.
    setup.Handle<PGetActivityTotalRechargeData>([](const PGetActivityTotalRechargeData::request&, LocalServerCall& call) {
        PGetActivityTotalRechargeData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<EventsState>().recharge);
        return rsp;
    });
    setup.Handle<PGetActivityHideAndSeekData>([](const PGetActivityHideAndSeekData::request&, LocalServerCall& call) {
        PGetActivityHideAndSeekData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<EventsState>().hideAndSeek);
        return rsp;
    });
    // P cannot be deduced from the argument, so each call names its protocol. An event that gains
    // a record needs a field in EventsState, a load above and its own handler in place of its line
    // here.
    AnswerEmpty<PGetSignInCatData>(setup);
    AnswerEmpty<PEntryTacitChallenge>(setup);
    AnswerEmpty<PEntryQuestionnaire>(setup);
    AnswerEmpty<PEnterInvitationActivate>(setup);
    AnswerEmpty<PGetActivityTempleData>(setup);
    AnswerEmpty<PGetActivityTempleShopData>(setup);
    AnswerEmpty<PGetActivityNewYearData>(setup);
}
