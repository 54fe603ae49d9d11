#pragma once
// The rule for the names a player gives: their own nickname and the nickname a couple gives a
// character. The client keeps what can be typed within it and the local server refuses the rest,
// both reading the limit from the constants table.
//
//   const int limit = ConstDataModel::Instance().GetIntById(ConstantRows::kNicknameLength);
//   if (NicknameRule::Check(name, limit) != NicknameRule::Verdict::Ok) ...
#include <string_view>

namespace Norvane::NicknameRule {

enum class Verdict {
    Ok,
    Empty,     // nothing but spaces
    TooLong,   // more characters than the limit
    NotText,   // not UTF-8 text, or a control character in it
};

// Characters are Unicode code points (a Chinese character counts one).
Verdict Check(std::string_view name, int maxCharacters);

}  // namespace Norvane::NicknameRule
