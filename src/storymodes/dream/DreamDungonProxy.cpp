/*
 * Holds the unlocked dream meetings in one list and converts that list to and from JSON for its
 * save slot. Changes go through the unlock and complete calls, which write the list back, while
 * the getters hand out copies or a pointer into it.
 */
#include "storymodes/dream/DreamDungonProxy.h"

#include "core/boot/GlobalData.h"
#include "tables/DialogueModel.h"
#include "ui/resources/GameSaveUtil.h"

#include <nlohmann/json.hpp>

namespace Norvane {

void to_json(nlohmann::json& j, const DreamDungonData& d) { j = {{"dlgId", d.dlgId}, {"state", d.state}}; }
void from_json(const nlohmann::json& j, DreamDungonData& d) {
    // at() throws when a key is absent, so a saved entry must carry both fields.
    d.dlgId = j.at("dlgId").get<int>();
    d.state = j.at("state").get<int>();
}
void to_json(nlohmann::json& j, const DreamDungonDataList& d) { j = {{"dreamDungonDataList", d.dreamDungonDataList}}; }
void from_json(const nlohmann::json& j, DreamDungonDataList& d) {
    d.dreamDungonDataList = j.at("dreamDungonDataList").get<std::vector<DreamDungonData>>();
}

DreamDungonProxy::DreamDungonProxy() : Proxy(NAME) { Load(); }

void DreamDungonProxy::Load() {
    auto saved = GameSaveUtil::Load<DreamDungonDataList>(SaveDataType::DreamDungon);
    list_ = saved ? std::move(saved->dreamDungonDataList) : std::vector<DreamDungonData>{};
}

void DreamDungonProxy::Save() const { GameSaveUtil::Save(DreamDungonDataList{list_}, SaveDataType::DreamDungon); }

void DreamDungonProxy::UnlockDreamDungon(int dlgId) {
    // The lookup keeps each dialogue to one entry, so unlocking a finished meeting again leaves
    // its state at 1 instead of starting a second entry at 0.
    if (!GetDreamDataById(dlgId)) list_.push_back({dlgId, 0});
    Save();
}

void DreamDungonProxy::CompletedDreamDlg(int dlgid) {
    for (DreamDungonData& d : list_)
        if (d.dlgId == dlgid) {
            d.state = 1;
            // Saved only on a match; an unknown id changes nothing.
            Save();
            return;
        }
}

const DreamDungonData* DreamDungonProxy::GetDreamDataById(int dlgid) const {
    for (const DreamDungonData& d : list_)
        if (d.dlgId == dlgid) return &d;
    return nullptr;
}

std::vector<DreamDungonData> DreamDungonProxy::GetActivePush() const { return list_; }

std::vector<DreamDungonData> DreamDungonProxy::GetDreamDungonData() const {
    std::vector<DreamDungonData> out;
    const auto& current = GlobalData::curCharacter();
    if (!current) return out;
    for (const DreamDungonData& d : list_) {
        const Dialogue* row = DialogueModel::Instance().GetDialogueFastByDlgId(d.dlgId);
        // Entries whose dialogue row is not found are left out too.
        if (row && row->chr == current->id) out.push_back(d);
    }
    return out;
}

}  // namespace Norvane
