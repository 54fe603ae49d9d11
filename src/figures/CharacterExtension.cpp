#include "figures/CharacterExtension.h"

#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "tables/CharacterModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"

#include <string>

namespace Norvane {
namespace {

std::shared_ptr<const Engine::Sprite> Icon(int id) { return AtlasManager::Instance()->GetIconById(id); }

// The texture "Textures/Texture/" + the picture of a picture row; none when the row is missing.
std::shared_ptr<Engine::Texture2D> PictureOfRow(int texIconId) {
    TexIconModel& icons = TexIconModel::Instance();
    const TexIcon* row = icons.GetTexIconById(texIconId);
    if (!row) {
        Engine::Log::Error("can not find texture : {}", texIconId);
        return nullptr;
    }
    return icons.GetTextureByName(row->picName, false);
}

}  // namespace

// Only a record with a negative state means locked. Without a player proxy or a record the answer
// is false, so the ordinary pictures are shown.
bool CharacterExtension::IsLocked(const Character& c) {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player) return false;
    const auto record = player->GetCharacterInfoById(c.id);
    return record && record->state() < 0;
}

std::shared_ptr<const Engine::Sprite> CharacterExtension::GetCharNavIcon(const Character& c) {
    return Icon(c.id + kNavIconOffset);
}

std::shared_ptr<const Engine::Sprite> CharacterExtension::GetCharNavLockIcon(const Character& c) {
    return Icon(c.id + kNavLockIconOffset);
}

std::shared_ptr<Engine::Texture2D> CharacterExtension::GetCharPic(const Character& c) {
    return PictureOfRow(c.id + kPicOffset);
}

std::shared_ptr<Engine::Texture2D> CharacterExtension::GetCharDisappearPic(const Character& c) {
    return PictureOfRow(c.id + kDisappearPicOffset);
}

// The character is ignored: one lock picture serves them all.
std::shared_ptr<Engine::Texture2D> CharacterExtension::GetCharLockPic(const Character&) { return PictureOfRow(kLockPic); }

std::shared_ptr<const Engine::Sprite> CharacterExtension::GetCharIcon(const Character& c) { return Icon(c.resHead); }

std::shared_ptr<const Engine::Sprite> CharacterExtension::GetCharMsgIcon(const Character& c) {
    return Icon(c.resHeadInside);
}

std::shared_ptr<const Engine::Sprite> CharacterExtension::GetCharName(const Character& c) {
    return Icon(IsLocked(c) ? kLockedName : c.resName);
}

std::shared_ptr<const Engine::Sprite> CharacterExtension::GetCharSmallIcon(const Character& c) {
    return Icon(IsLocked(c) ? kLockedSmallIcon : c.resIcon);
}

std::shared_ptr<const Engine::Sprite> CharacterExtension::GetItemChrIcon(const Character& c) {
    return Icon(TexIconModel::GetItemChrByChrId(c.id));
}

std::shared_ptr<Engine::Texture2D> CharacterExtension::GetCharPhoto(const Character& c) {
    return TexIconModel::Instance().GetTextureById(c.resPic, "");
}

// Finds the grey photo by file name, not by an id of its own: the normal photo's row gives the
// name, and "_normal" in it becomes "_grey".
std::shared_ptr<Engine::Texture2D> CharacterExtension::GetCharPhotoGrey(const Character& c) {
    TexIconModel& icons = TexIconModel::Instance();
    const TexIcon* row = icons.GetTexIconById(c.resPic);
    if (!row) {
        Engine::Log::Error("can not find texture : {}", c.resPic);
        return nullptr;
    }
    // Works on a copy, so the name in the shared table row stays unchanged.
    std::string name = row->picName;
    static constexpr std::string_view kNormal = "_normal", kGrey = "_grey";
    // The search resumes just behind the inserted text: "a_normal_normal" becomes "a_grey_normal",
    // is searched again from index 6, and ends as "a_grey_grey". A name without "_normal" passes
    // through unchanged and loads the normal photo.
    for (std::size_t at = name.find(kNormal); at != std::string::npos; at = name.find(kNormal, at + kGrey.size()))
        name.replace(at, kNormal.size(), kGrey);
    return icons.GetTextureByName(name, false);
}

}  // namespace Norvane
