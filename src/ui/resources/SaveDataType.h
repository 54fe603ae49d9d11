#pragma once
// The kinds of local save file; a value's name is its file name (followed by ".bytes").
namespace Norvane {

enum class SaveDataType : int {
    PlayerInfo = 0,
    Item = 1,
    Fation = 2,
    Article = 3,
    ArticleCard = 4,
    ArticleAttr = 5,
    StoreData = 6,
    SPDialogue = 7,
    Theatre = 8,
    WearingFations = 9,
    AIPush = 10,
    DreamDungon = 11,
    Whisper = 12,
    Tutorial = 13,
    MessageChat = 14,
    MessageChatRecord1 = 15,
    MessageChatRecord2 = 16,
    MessageChatRecord3 = 17,
    MessageChatRecord4 = 18,
    CurArticle = 19,
};

// The value's name ("SPDialogue"); nullptr for a value outside the list.
const char* SaveDataTypeName(SaveDataType type);

}  // namespace Norvane
