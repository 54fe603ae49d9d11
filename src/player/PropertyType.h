#pragma once
// A character's attributes and love value, as property keys 1 to 7 of a change record (key 0,
// the resonance value rp, has no member).
namespace Norvane {

enum class PropertyType : int {
    Courage = 1,
    Wisdom = 2,
    Tenacity = 3,
    Kindness = 4,
    Temperance = 5,
    Transcendence = 6,
    LoveValue = 7,
};

}  // namespace Norvane
