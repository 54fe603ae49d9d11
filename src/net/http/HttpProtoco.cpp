#include "net/http/HttpProtoco.h"

#include "core/util/StringHelper2.h"

namespace Norvane {

int HttpProtoco::server_data::HotfixVersion() const { return StringHelper2::ToInt(hotfix_version, 0); }

}  // namespace Norvane
