#pragma once
// The table of loaded resources (a component singleton, swept once per frame). A resource enters
// it when a loader first asks for it and leaves it on the first frame after its reference count
// dropped to 0, going back to its pool; a later request creates and loads it anew.
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"
#include "ui/resources/AbstractRes.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Norvane {

class ResMgr : public ManagerBase, public ISingleton {
public:
    static ResMgr* Instance();
    static ResMgr* TryInstance();
    static void Init() { Instance(); }

    // The resource recorded under the name; else null (logged "createNew:False") or, with
    // createNew, a new one from ResFactory, recorded.
    AbstractRes* GetRes(const std::string& name, bool createNew);
    ResPtr GetResPtr(const std::string& name, bool createNew);
    // Some loader released resources: the next frame sweeps the table.
    void ClearOnUpdate() { mIsResMapDirty = true; }
    // The sweep (run once per frame).
    void Sweep();

    std::size_t Count() const { return mResList.size(); }
    void OnSingletonInit() override {}

protected:
    void Update() override;

private:
    std::unordered_map<std::string, ResPtr> mResDictionary;
    std::vector<ResPtr> mResList;
    bool mIsResMapDirty = false;
};

}  // namespace Norvane
