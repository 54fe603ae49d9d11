#pragma once
// The members of a dialogue document's nodes, listed once, in the order the documents write them.
// The player's document (SPDialog), the editor's database (SPD_EditorDB) and the exported dialogue
// (S_Dialogue) each have their own node types, with these members in common; each reader and writer,
// and the editor's copy into the export, applies a macro of its own to every member of a list:
//
//   #define READ(member) Get(j, #member, n.member);
//   NORVANE_SPD_BLOCK_MEMBERS(READ)
//   #undef READ
#define NORVANE_SPD_LINK_MEMBERS(X) \
    X(outBlock) X(outExtraBlock) X(outEnding) X(text) X(visible) X(replaceTime) X(replaceId) X(interactiveId)

#define NORVANE_SPD_BLOCK_MEMBERS(X)                                                                      \
    X(ID) X(CharacterType) X(Position) X(CharacterId) X(SelectNotReview) X(Emoji) X(Action) X(SpecialAction) \
    X(OtherName) X(OtherPic) X(ShowSpeed) X(Show) X(Sound) X(BgEffect) X(Bg) X(Award) X(Item) X(CGShow)      \
    X(AdditionImage) X(KeyOption) X(Bgm) X(NoSpeak) X(VoiceOver) X(extraData)

#define NORVANE_SPD_EXTRA_MEMBERS(X)                                                                    \
    X(ID) X(BindNext) X(ScreenBlack) X(ScreenShake) X(ScreenWhite) X(ImageDisplay) X(TimelineCG) X(SwitchBG) \
    X(CharacterFadeOut) X(CharacterFadeIn) X(ChangeFashion) X(ChangeFashionCharacter) X(ChangeFashionIds)   \
    X(PerformType) X(PerformState) X(PerformPhoto) X(PerformCharacterName) X(PerformCharacterBg)            \
    X(PerformMessageState) X(PerformMessageTitle)
