#pragma once
// The row views of the detective screens are component types, so the rows copied from a
// screen's template keep them. Each view binds its parts by path below its own object (made
// plain where the template has none) the first time it is used.
namespace Norvane {

class DetectiveViews {
public:
    static void RegisterTypes();
};

}  // namespace Norvane
