#pragma once
// The photo poses' rules (localserver/modules/Photos.cpp): the owned poses and the photos taken; its
// state and one named function per request.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PGetPhotoAction.h"
#include "protocol/SprotoType/PTakePhotoAction.h"
#include "protocol/SprotoType/PhotoActionData.h"

#include <map>

namespace Norvane::PhotosRules {

struct PhotosState {
    sproto::RecordList<SprotoType::PhotoActionData> actions;
    std::map<int, int> photosTaken;  // character -> photos reported
};

SprotoType::PGetPhotoAction::response GetPoses(const SprotoType::PGetPhotoAction::request& req, LocalServerCall& call);
// A photo taken counts for its character.
SprotoType::PTakePhotoAction::response TakePhoto(const SprotoType::PTakePhotoAction::request& req, LocalServerCall& call);

}  // namespace Norvane::PhotosRules
