#pragma once
// The main screen module's rules (localserver/modules/Mainscreen.cpp), by name.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PGetMainSpId.h"

namespace Norvane::MainscreenRules {

// The main story's waiting dialogue: none (sp_id 0) for the sample player, so the screen settles
// at once.
SprotoType::PGetMainSpId::response GetMainSpId(const SprotoType::PGetMainSpId::request&, LocalServerCall& call);

}  // namespace Norvane::MainscreenRules
