#pragma once
// One story tag of a label as laid out (see RichText for the tags): where its run of shown
// characters starts and how long it is, what it marks, and its value. The queries read the
// label's current character layout (Text::textInfo), in the label's local space; an index outside
// the layout answers the empty text, the zero point and the length 0.
//
//   for (const StoryInfo& s : label->textInfo().storyInfo)
//       if (s.TagType == BlockTagType::ITEM) Place(s.GetCenterPos(s.linkTextfirstCharacterIndex, last));
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RichText.h"

#include <string>

namespace Engine {

class Text;

struct StoryInfo {
    Ref<Text> textComponent;
    int linkTextfirstCharacterIndex = 0;
    int linkTextLength = 0;
    BlockTagType TagType = BlockTagType::NONE;
    int Id = kStoryNoId;
    std::string str;

    // Characters start to end (inclusive) joined; empty when start is after end.
    std::string GetText(int start, int end) const;
    // The run's own characters.
    std::string GetText() const;
    // ((topLeft.x of start + bottomRight.x of end) / 2, (ascender of start + descender of end) / 2, 0).
    Vector3 GetCenterPos(int start, int end) const;
    Vector3 GetFirstCharacterPos() const;
    // bottomRight.x of end minus topLeft.x of start.
    float GetLength(int start, int end) const;
    // Some character of the run is visible.
    bool IsVisible() const;
};

}  // namespace Engine
