// The local server's side of the photo poses: the poses the player owns at login (24001:
// character 1's first two) and the report of a photo taken (24002), which it counts per character.
//
// Data: Photos/actions.json (the owned poses at the start, a list of PhotoActionData).
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PGetPhotoAction.h"
#include "protocol/SprotoType/PTakePhotoAction.h"
#include "protocol/SprotoType/PhotoActionData.h"

#include <map>

namespace {

struct PhotosState {
    sproto::RecordList<SprotoType::PhotoActionData> actions;
    std::map<int, int> photosTaken;  // character -> photos reported
};

}  // namespace

NORVANE_SERVER_MODULE(Photos, setup) {
    using namespace SprotoType;
    PhotosState& state = setup.state().Get<PhotosState>();
    state.actions = setup.LoadList<PhotoActionData>("Photos/actions.json");
    setup.Keep<PhotosState>([](Norvane::KeptFields& kept, PhotosState& s) {
        kept("actions", s.actions)("photos_taken", s.photosTaken);
    });

    setup.Handle<PGetPhotoAction>([](const PGetPhotoAction::request&, Norvane::LocalServerCall& call) {
        PGetPhotoAction::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<PhotosState>().actions);
        return rsp;
    });

    setup.Handle<PTakePhotoAction>([](const PTakePhotoAction::request& req, Norvane::LocalServerCall& call) {
        PTakePhotoAction::response rsp;
        ++call.state().Get<PhotosState>().photosTaken[static_cast<int>(req.chr())];
        rsp.set_result(0);
        return rsp;
    });
}
