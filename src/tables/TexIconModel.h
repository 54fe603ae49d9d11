#pragma once
// The picture catalogue: picture ids to picture names (atlas sprites and textures under
// "Textures/Texture/"), the fixed id ranges derived from rarities, characters and tag types, and
// the textures named by the catalogue, kept in a cache while they are in use.
#include "ui/resources/TableModel.h"

#include <memory>

namespace Engine {
class Texture2D;
}

namespace Norvane {

struct TexIcon {
    int id = 0;
    std::string picName;
};
using TexIconTable = TableOf<TexIcon>;
NORVANE_DECLARE_TABLE(TexIcon);

class TexIconModel : public TableModel<TexIconModel, TexIcon> {
public:
    // The folder every texture name is resolved in.
    static constexpr std::string_view kTextureFolder = "Textures/Texture/";

    const TexIcon* GetTexIconById(int id) const { return FindById(id); }

    static int GetItemBgIdByRare(int rare) { return rare + 10; }
    static int GetFationBgIdByRare(int type, int rare) { return type == 1 ? rare + 40 : rare + 30; }
    static int GetCharacterSmallIconById(int characterId) { return characterId + 50; }
    static int GetItemChrByChrId(int characterId) { return characterId + 100; }
    // Picture id of a lottery tag: 100 x typeId + 2021 (type 0), 2011 (type 1), 2012 (type 2);
    // -1 for any other type.
    static int GetTagIdByType(int typeId, int type);
    // The picture row of a lottery tag; none (logged "Get Icon Failed {id}") when it has no row.
    const TexIcon* GetTagByType(int typeId, int type) const;

    // The texture "Textures/Texture/" + picName: the cached one while it is still held somewhere,
    // otherwise loaded from the built-in content (and cached when `needcache` is set). None,
    // logged "can not find texture : {picName}", when the content has no such picture.
    std::shared_ptr<Engine::Texture2D> GetTextureByName(const std::string& picName, bool needcache);
    // The texture relativePath + "/" + picName (picName alone for an empty path), cached.
    std::shared_ptr<Engine::Texture2D> GetTextureByName(const std::string& picName, const std::string& relativePath);
    std::shared_ptr<Engine::Texture2D> GetTextureByName(const std::string& picName, const char* relativePath) {
        return GetTextureByName(picName, std::string(relativePath ? relativePath : ""));
    }
    // The texture of a row's picture under `relativePath`; the plain white texture, logged
    // "can not find texture : {id}", for an id without a row.
    std::shared_ptr<Engine::Texture2D> GetTextureById(int id, const std::string& relativePath);
    // A 4 x 4 opaque white texture, shared by every call.
    std::shared_ptr<Engine::Texture2D> WhiteTexture();

    // Loads the picture at a content path (without extension) as a texture: its size comes from
    // the picture's metadata or its PNG header; the pixels are not decoded (nothing is drawn) and
    // are not kept. None when the content has no picture there.
    static std::shared_ptr<Engine::Texture2D> LoadTexture(std::string_view path);

private:
    static std::string TextureName(const std::string& picName, const std::string& relativePath);

    // Picture name to loaded texture; an entry whose texture nobody holds any more is reloaded.
    std::unordered_map<std::string, std::weak_ptr<Engine::Texture2D>> TexCache;
    std::shared_ptr<Engine::Texture2D> white_;
};

}  // namespace Norvane
