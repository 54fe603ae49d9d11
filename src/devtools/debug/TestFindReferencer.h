#pragma once
// An inert component that only holds references to GetTestFindReferencer components
// ("TestFindReferencer"); nothing reads them.
#include "devtools/debug/GetTestFindReferencer.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace Norvane {

class TestFindReferencer : public Engine::Component {
public:
    static constexpr const char* TypeName = "TestFindReferencer";

    std::vector<Engine::Ref<GetTestFindReferencer>> m_Value;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
