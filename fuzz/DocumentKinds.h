#pragma once
// The content documents the document target reads, in the order its first byte counts them
// (modulo the count), with the content folders their shipped files are in (the seed maker's
// seeds; none for a kind the content does not ship).
#include <array>
#include <cstddef>

namespace fuzzing {

struct DocumentKind {
    const char* name;
    const char* folder;  // under content/; nullptr: none shipped
};

inline constexpr std::array<DocumentKind, 9> kDocumentKinds{{
    {"spdialog", "Data/SPDialog"},      // standing-picture dialogue
    {"ds", "Data/DS"},                  // phone chat script
    {"eds", "Data/EDS"},                // dream-scene script (the same reader)
    {"article", "Data/Article"},        // story-card article
    {"theatre", "Data/TheatreData"},    // theatre
    {"whisper", "Data/WhisperTxt"},     // whisper subtitles
    {"pathqte", nullptr},               // path quick-time event layout
    {"touchqte", nullptr},              // touch quick-time event layout
    {"editor", nullptr},                // dialogue editor file
}};

}  // namespace fuzzing
