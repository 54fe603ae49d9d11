#pragma once
// One slot of a deck list (the deck library's editing area and the stage pop-up's deck preview).
namespace Norvane {

struct CGDeckListData {
    static constexpr int kOpen = 0;        // an open slot, with a card or empty
    static constexpr int kNextLocked = 1;  // the next locked slot, showing its unlock condition
    static constexpr int kLocked = 2;      // a further locked slot

    int state = kOpen;
    int cardId = 0;     // the card of an open slot; 0 empty
    int nextUnlock = 0; // healed cards the next slot needs (shown by state 1)
    bool initCanDrag = false;
};

}  // namespace Norvane
