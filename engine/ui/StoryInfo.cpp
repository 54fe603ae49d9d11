/*
 * Answers questions about a run of characters, such as a link's text, position, width and
 * visibility, from the layout data of the text component. Every lookup goes through At, so a
 * missing text or a bad index yields an empty result.
 */
#include "engine/ui/StoryInfo.h"
#include "engine/Utf8.h"

#include "engine/ui/Text.h"

namespace Engine {
namespace {

const Text::CharacterInfo* At(const Text* text, int index) {
    if (!text) return nullptr;
    const auto& chars = text->textInfo().characterInfo;
    // The sign is tested before the cast, which would turn -1 into a huge index. The returned
    // pointer is borrowed from the text.
    if (index < 0 || static_cast<std::size_t>(index) >= chars.size()) return nullptr;
    return &chars[static_cast<std::size_t>(index)];
}


}  // namespace

// end is included, and indices without a character are skipped.
std::string StoryInfo::GetText(int start, int end) const {
    std::string out;
    const Text* text = textComponent.Get();
    for (int i = start; i <= end; ++i)
        if (const auto* c = At(text, i)) Utf8::Append(out, c->character);
    return out;
}

std::string StoryInfo::GetText() const {
    // A link of 5 characters from 10 covers 10 to 14; length 0 puts the end before the start and
    // gives an empty string.
    return GetText(linkTextfirstCharacterIndex, linkTextfirstCharacterIndex + linkTextLength - 1);
}

Vector3 StoryInfo::GetCenterPos(int start, int end) const {
    const Text* text = textComponent.Get();
    const auto* first = At(text, start);
    const auto* last = At(text, end);
    if (!first || !last) return {};
    // Halfway between the first character's left edge and the last one's right edge: 10 and 50
    // give 30.
    return {(first->topLeft.x + last->bottomRight.x) / 2, (first->ascender + last->descender) / 2, 0};
}

Vector3 StoryInfo::GetFirstCharacterPos() const {
    return GetCenterPos(linkTextfirstCharacterIndex, linkTextfirstCharacterIndex);
}

float StoryInfo::GetLength(int start, int end) const {
    const Text* text = textComponent.Get();
    const auto* first = At(text, start);
    const auto* last = At(text, end);
    if (!first || !last) return 0;
    return last->bottomRight.x - first->topLeft.x;
}

// One visible character is enough; an empty link is not visible.
bool StoryInfo::IsVisible() const {
    const Text* text = textComponent.Get();
    for (int i = 0; i < linkTextLength; ++i)
        if (const auto* c = At(text, linkTextfirstCharacterIndex + i); c && c->isVisible) return true;
    return false;
}

}  // namespace Engine
