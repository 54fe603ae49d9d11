#pragma once
// The sub-words of a main word: the words its deduction steps reveal, step by step in the
// word's `process` order, duplicates kept, locked and unlocked alike (steps and words without a
// row are left out).
#include <string>
#include <vector>

namespace Norvane {

struct DetectiveNode;

class DetectiveNodeExtension {
public:
    static std::vector<const DetectiveNode*> GetSubWords(const DetectiveNode& node);
    // The picture of a picture word ("Textures/Image/" + the TexIcon row's picName of its
    // nodeDesc); empty when nodeDesc is no number or names no row.
    static std::string GetPictureSprite(const DetectiveNode& node);
    static constexpr const char* kPictureFolder = "Textures/Image/";
};

}  // namespace Norvane
