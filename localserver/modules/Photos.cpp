// The local server's side of the photo poses: the poses the player owns at login (24001:
// character 1's first two) and the report of a photo taken (24002), which it counts per character.
//
// Data: Photos/actions.json (the owned poses at the start, a list of PhotoActionData).
//
// The rules are named in PhotosRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/PhotosRules.h"

#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/ServerModule.h"

namespace Norvane::PhotosRules {

using namespace SprotoType;

PGetPhotoAction::response GetPoses(const PGetPhotoAction::request&, LocalServerCall& call) {
    PGetPhotoAction::response rsp;
    rsp.set_result(0);
    // The newest poses one frame carries (a store of an earlier server may hold more than the
    // tables give).
    rsp.set_data(LoginLists::NewestDataThatFit(call.state().Get<PhotosState>().actions, rsp));
    return rsp;
}

PTakePhotoAction::response TakePhoto(const PTakePhotoAction::request& req, LocalServerCall& call) {
    PTakePhotoAction::response rsp;
    ++call.state().Get<PhotosState>().photosTaken[static_cast<int>(req.chr())];
    rsp.set_result(0);
    return rsp;
}

}  // namespace Norvane::PhotosRules

NORVANE_SERVER_MODULE(Photos, setup) {
    using namespace SprotoType;
    using namespace Norvane::PhotosRules;
    setup.state().Get<PhotosState>().actions = setup.LoadList<PhotoActionData>("Photos/actions.json");
    setup.Keep<PhotosState>([](Norvane::KeptFields& kept, PhotosState& s) {
        kept("actions", s.actions)("photos_taken", s.photosTaken);
    });

    setup.Handle<PGetPhotoAction>(&GetPoses);
    setup.Handle<PTakePhotoAction>(&TakePhoto);
}
