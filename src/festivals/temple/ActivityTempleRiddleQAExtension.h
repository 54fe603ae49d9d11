#pragma once
// A riddle row as words: its answer in order, and its word grid (the answer words, then the
// decoys, num_answer + num_wrong words at most 21). A field naming no word row is left out.
#include <vector>

namespace Norvane {

struct ActivityTempleRiddleQA;
struct ActivityTempleRiddleWord;

class ActivityTempleRiddleQAExtension {
public:
    using Words = std::vector<const ActivityTempleRiddleWord*>;
    static Words GetAnswerWords(const ActivityTempleRiddleQA& row);
    static Words GetWords(const ActivityTempleRiddleQA& row);
};

}  // namespace Norvane
