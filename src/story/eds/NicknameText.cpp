/*
 * Replaces each "%name" in a text with the player's nickname, escaped first when the text is for a
 * rich-text label.
 */
#include "story/eds/NicknameText.h"

#include "core/services/ProxyManager.h"
#include "engine/RichText.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"

namespace Norvane {

std::string WithNickname(std::string_view text, bool richText) {
    static constexpr std::string_view kName = "%name";
    if (text.find(kName) == std::string_view::npos) return std::string(text);
    std::string nickname;
    if (auto* proxy = ProxyManager::GetProxy<PlayerInfoProxy>(); proxy && proxy->playerInfo)
        nickname = proxy->playerInfo->nick_name();
    if (richText) nickname = Engine::RichText::Escape(nickname);
    std::string out;
    std::size_t from = 0;
    // The search resumes after the placeholder in the source text, so a nickname that itself
    // contains "%name" is not expanded again. "Hi %name!" with "Al" gives "Hi Al!".
    for (std::size_t at; (at = text.find(kName, from)) != std::string_view::npos; from = at + kName.size()) {
        out.append(text.substr(from, at - from));
        out += nickname;
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace Norvane
