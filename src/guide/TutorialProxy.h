#pragma once
// The older tutorial service: the ids of the finished tutorials, kept in the local save of type
// Tutorial, and the current tutorial row. It reads its save when it is made; nothing else in the
// client calls it.
#include "core/services/Proxy.h"
#include "guide/TutorialModel.h"
#include "guide/TutorialMsgBody.h"

#include <vector>

namespace Norvane {

class TutorialProxy : public Proxy {
public:
    static constexpr const char* NAME = "TutorialProxy";

    TutorialProxy();

    // The finished ids from the save (an empty list when there is none or it does not read).
    void Load();
    bool IsComplete(int id) const;
    // Adds the id and saves; an id already there changes nothing and writes nothing.
    void AddComplete(int id);
    void Save();
    // Makes the row of that id the current one; an id without a row leaves it.
    void LoadData(int id);

    // The current row (Data holds it; an empty row at first).
    Tutorial SData() const;
    void SetSData(const Tutorial& row);

    std::vector<int> CompleteList;
    TutorialMsgBody m_msg;
};

}  // namespace Norvane
