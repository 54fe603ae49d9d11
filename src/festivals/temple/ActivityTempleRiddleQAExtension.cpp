#include "festivals/temple/ActivityTempleRiddleQAExtension.h"

#include "festivals/temple/ActivityTempleRiddleQAModel.h"
#include "festivals/temple/ActivityTempleRiddleWordModel.h"

#include <cstddef>

namespace Norvane {

namespace {

// Appends the word of each id while the list is shorter than `limit`; ids without a row are
// skipped (they would leave an empty slot or cell nobody can fill).
void Append(ActivityTempleRiddleQAExtension::Words& words, std::initializer_list<int> ids, int limit) {
    const ActivityTempleRiddleWordModel& table = ActivityTempleRiddleWordModel::Instance();
    for (int id : ids) {
        if (static_cast<int>(words.size()) >= limit) return;
        if (const ActivityTempleRiddleWord* word = table.GetActivityTempleRiddleWordById(id)) words.push_back(word);
    }
}

}  // namespace

ActivityTempleRiddleQAExtension::Words ActivityTempleRiddleQAExtension::GetAnswerWords(const ActivityTempleRiddleQA& r) {
    Words words;
    Append(words, {r.answer_1, r.answer_2, r.answer_3, r.answer_4}, r.num_answer);
    return words;
}

ActivityTempleRiddleQAExtension::Words ActivityTempleRiddleQAExtension::GetWords(const ActivityTempleRiddleQA& r) {
    Words words = GetAnswerWords(r);
    Append(words,
           {r.wrong_1, r.wrong_2, r.wrong_3, r.wrong_4, r.wrong_5, r.wrong_6, r.wrong_7, r.wrong_8, r.wrong_9, r.wrong_10,
            r.wrong_11, r.wrong_12, r.wrong_13, r.wrong_14, r.wrong_15, r.wrong_16, r.wrong_17},
           r.num_answer + r.num_wrong);
    return words;
}

}  // namespace Norvane
