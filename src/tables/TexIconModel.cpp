/*
 * Finds picture rows and turns picture names into textures. The lookups by name and id build a
 * path under the texture folder, try the cache of weak references, and then call LoadTexture,
 * which works out a size without decoding pixels. An unknown id gives the shared white texture,
 * while a missing picture gives null, so callers must handle both.
 */
#include "tables/TexIconModel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace Norvane {

NORVANE_TABLE_SCHEMA(TexIcon, TexIconTable, id, picName)

namespace {

// Width and height from a PNG file's header chunk; none when the bytes are not a PNG file.
std::optional<std::pair<int, int>> PngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The 24 bytes are the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4), so the reads at 16 and 20 stay in range.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    auto be32 = [&bytes](std::size_t at) {
        std::uint32_t v = 0;
        // The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended over
        // the higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
}

// A metadata size in whole pixels; anything beyond the largest texture reads as just beyond it.
int SizeFrom(float v) {
    // Written as a negation so that NaN also gives 0.
    if (!(v >= 0)) return 0;
    // Capped before rounding, so a huge float never reaches the conversion to int; one above the
    // limit is enough to trip the size check in LoadTexture.
    if (v > static_cast<float>(Engine::Texture::kMaxSize)) return Engine::Texture::kMaxSize + 1;
    return static_cast<int>(std::lround(v));
}

}  // namespace

int TexIconModel::GetTagIdByType(int typeId, int type) {
    switch (type) {
        // For typeId 3 the ids are 2321, 2311 and 2312 for types 0, 1 and 2.
        case 0: return 100 * typeId + 2021;
        case 1: return 100 * typeId + 2011;
        case 2: return 100 * typeId + 2012;
        default: return -1;
    }
}

const TexIcon* TexIconModel::GetTagByType(int typeId, int type) const {
    // An unsupported type becomes id -1 and takes the same lookup and log path as a missing row.
    int id = GetTagIdByType(typeId, type);
    const TexIcon* row = GetTexIconById(id);
    if (!row) Engine::Log::Error("Get Icon Failed {}", id);
    return row;
}

std::shared_ptr<Engine::Texture2D> TexIconModel::LoadTexture(std::string_view path) {
    if (!Engine::Resources::IsSafeRelativePath(path)) {
        Engine::Log::Error("refused the texture path \"{}\"", path);
        return nullptr;
    }
    // A picture is a file of its own here (an atlas entry of the same name is not a texture).
    auto image = Engine::Resources::Locate(path, {".png", ".jpg"});
    auto sprite = Engine::Resources::LoadSprite(path);
    // A sprite alone is not enough, since it may come from an atlas; a metadata file must exist at
    // the path itself.
    bool hasMeta = sprite && Engine::Resources::Locate(path, {".json"}).has_value();
    if (!image && !hasMeta) return nullptr;

    int width = 0, height = 0;
    // Metadata wins over the picture header once either side is positive: 30 x 12 is used even if
    // the PNG says 300 x 120.
    if (hasMeta && (sprite->size.x > 0 || sprite->size.y > 0)) {
        width = SizeFrom(sprite->size.x);
        height = SizeFrom(sprite->size.y);
    } else if (image) {
        // When no size can be read, as for a file that is not a PNG, both sides stay 0 and an
        // empty texture is still returned, not null.
        if (auto bytes = Engine::Resources::ReadFile(*image))
            if (auto size = PngSize(*bytes)) std::tie(width, height) = *size;
    }
    if (width > Engine::Texture::kMaxSize || height > Engine::Texture::kMaxSize) {
        Engine::Log::Error("texture \"{}\" is larger than {} pixels; loaded empty", path, Engine::Texture::kMaxSize);
        // One oversized side clears both, so 100000 x 4 becomes 0 x 0.
        width = height = 0;
    }
    auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
    texture->SetName(std::string(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1)));
    // Nothing reads the pixels of a loaded picture: hand them to the device and drop them.
    texture->Apply(false, true);
    return texture;
}

std::shared_ptr<Engine::Texture2D> TexIconModel::GetTextureByName(const std::string& picName, bool needcache) {
    if (auto it = TexCache.find(picName); it != TexCache.end()) {
        // The locked pointer is the one returned, so the texture cannot expire between the check
        // and the return.
        if (auto held = it->second.lock()) return held;
        // Dropped before loading, so a failed reload leaves no dead entry behind.
        TexCache.erase(it);
    }
    std::string path(kTextureFolder);
    path += picName;
    auto texture = LoadTexture(path);
    if (!texture) {
        Engine::Log::Error("can not find texture : {}", picName);
        return nullptr;
    }
    // The flag governs storing only; a texture already cached is served whatever its value.
    if (needcache) TexCache[picName] = texture;
    return texture;
}

std::string TexIconModel::TextureName(const std::string& picName, const std::string& relativePath) {
    return relativePath.empty() ? picName : relativePath + "/" + picName;
}

std::shared_ptr<Engine::Texture2D> TexIconModel::GetTextureByName(const std::string& picName,
                                                                  const std::string& relativePath) {
    return GetTextureByName(TextureName(picName, relativePath), true);
}

std::shared_ptr<Engine::Texture2D> TexIconModel::GetTextureById(int id, const std::string& relativePath) {
    const TexIcon* row = GetTexIconById(id);
    if (!row) {
        Engine::Log::Error("can not find texture : {}", id);
        return WhiteTexture();
    }
    return GetTextureByName(TextureName(row->picName, relativePath), true);
}

std::shared_ptr<Engine::Texture2D> TexIconModel::WhiteTexture() {
    // Created once and held strongly, unlike the cached textures, so every call shares the same
    // object.
    if (!white_) {
        white_ = std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32, false);
        white_->SetName("white");
        // The 16 colours fill the 4 x 4 texture exactly.
        white_->SetPixels32(std::vector<Engine::Color32>(16, Engine::Color32{255, 255, 255, 255}));
        white_->Apply(false, false);
    }
    return white_;
}

}  // namespace Norvane
