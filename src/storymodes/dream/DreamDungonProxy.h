#pragma once
// The dream meetings the player has unlocked, kept on the device only (save slot DreamDungon):
// loaded when the service is made, saved whole at every change.
//
//   proxy->UnlockDreamDungon(dlgId);      // appended once, saved
//   proxy->CompletedDreamDlg(dlgId);      // marked done, saved
#include "core/services/Proxy.h"
#include "storymodes/dream/DreamDungonData.h"

#include <vector>

namespace Norvane {

class DreamDungonProxy : public Proxy {
public:
    static constexpr const char* NAME = "DreamDungonProxy";

    DreamDungonProxy();

    void Load();
    void Save() const;
    void UnlockDreamDungon(int dlgId);
    void CompletedDreamDlg(int dlgid);
    // The first entry of that dialogue, or null (valid until the list changes).
    const DreamDungonData* GetDreamDataById(int dlgid) const;
    std::vector<DreamDungonData> GetActivePush() const;
    // The entries whose dialogue belongs to the current character; none without one.
    std::vector<DreamDungonData> GetDreamDungonData() const;

private:
    std::vector<DreamDungonData> list_;
};

}  // namespace Norvane
