#pragma once
// The emoji of the chats: a short name that chat comments and message texts write, and the
// picture it stands for (an atlas sprite, or a texture under "Textures/Texture/"; the readers
// decide which). Small emoji have ids below 100000, pictures above.
#include "ui/resources/TableModel.h"

#include <string>
#include <string_view>

namespace Norvane {

struct Emoji {
    int id = 0;
    std::string name;
    std::string resource;
};
using EmojiTable = TableOf<Emoji>;
NORVANE_DECLARE_TABLE(Emoji);

class EmojiModel : public TableModel<EmojiModel, Emoji> {
public:
    // Ids at or above this are large pictures.
    static constexpr int kPictureIds = 100000;

    // The first row whose name, without letter case, equals the short name trimmed of white
    // space; none for a name no row has.
    const Emoji* GetEmoji(std::string_view shortName) const;
    // The first row with that id, or none.
    const Emoji* GetEmojiById(int id) const { return FindById(id); }
};

}  // namespace Norvane
