#pragma once
// The developer tools' entry point: registers the tools' component types (so scenes and
// templates can name them and copies keep them) and keeps their screens linked. Idempotent.
namespace Norvane {

class DevtoolsFeature {
public:
    static void Install();
};

}  // namespace Norvane
