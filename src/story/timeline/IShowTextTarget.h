#pragma once
// What a send-text timeline clip calls on its target: the CG controls implement it to show
// their caption line with the text `id` of the text table (value true) and to hide it again
// (value false).
namespace Norvane {

class IShowTextTarget {
public:
    virtual ~IShowTextTarget() = default;
    virtual void ShowText(int id, bool value) = 0;
};

}  // namespace Norvane
