#pragma once
// The bubble skins of the player's chat messages: an animated frame sequence each, the atlas
// sprites "<resourceName>_01" to "<resourceName>_<frame>". Which skins the player owns and wears
// is the player service's (PlayerInfoProxy::msgSkinData, msgSkinId).
#include "ui/resources/TableModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Norvane {

struct MessageSkin {
    int id = 0;
    std::string name;
    std::string skipId;  // jump ids, ';'-separated; "-1" entries are ignored
    int rarity = 0;
    int icon = 0;
    int defaultState = 0;
    int priority = 0;  // display order on the skin screen, highest first
    std::string resourceName;
    int frame = 0;
};
using MessageSkinTable = TableOf<MessageSkin>;
NORVANE_DECLARE_TABLE(MessageSkin);

class MessageSkinModel : public TableModel<MessageSkinModel, MessageSkin> {
public:
    // The frames a skin's row may name; more are content errors (logged) and cut to this.
    static constexpr int kMaxFrames = 99;

    // A new list of every row, in file order.
    std::vector<MessageSkin> GetAllSkin() const { return Rows(); }
    const MessageSkin* GetMessageSkinById(int id) const { return FindById(id); }
    // The names of a skin's frame sprites, in order ("<resourceName>_01", ...); none for a skin
    // without a row or without frames.
    std::vector<std::string> GetSkinSpriteNames(int skinId) const;
    // The frame sprites, through the atlas manager (a name no atlas has is logged there and
    // leaves its place empty).
    std::vector<std::shared_ptr<const Engine::Sprite>> GetSkinSprite(int skinId) const;
};

}  // namespace Norvane
