#pragma once
// Names a player gives, as the local server judges them: the client's rule (tables/NicknameRule.h)
// with the limit of the client's constants table, answered with the ErrorCode rows the client
// shows under the name field.
#include "localserver/ClientTables.h"
#include "tables/ConstantRows.h"
#include "tables/NicknameRule.h"

#include <string_view>
#include <vector>

namespace Norvane {

// The ErrorCode rows of a refused name.
constexpr int kNameEmpty = 152;
constexpr int kNameTooLong = 153;
constexpr int kNameNotText = 154;

// The longest name the rule takes, from the constants table (a start failure without it).
inline int LoadNicknameLimit(LocalServerSetup& setup) {
    const int limit = ClientConstant(LoadClientTable<ConstData>(setup), ConstantRows::kNicknameLength);
    if (limit < 1) setup.Fail("the constants table has no name limit (" + std::to_string(ConstantRows::kNicknameLength) + ")");
    return limit;
}

// The result that refuses the name, or 0 when the rule takes it.
inline int NicknameRefusal(std::string_view name, int limit) {
    switch (NicknameRule::Check(name, limit)) {
        case NicknameRule::Verdict::Ok: return 0;
        case NicknameRule::Verdict::Empty: return kNameEmpty;
        case NicknameRule::Verdict::TooLong: return kNameTooLong;
        case NicknameRule::Verdict::NotText: return kNameNotText;
    }
    return kNameNotText;
}

}  // namespace Norvane
