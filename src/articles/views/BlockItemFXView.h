#pragma once
// An effect overlay of a block: a click, an accumulation and a bomb effect, scaled to the
// block's height by its line count. The reader's template and animations drive it.
//
// Template values: "m_FxType" (0 crack, 1 cliff), "m_SizeType" (0 small, 1 big), and the paths of
// "m_ClickObj", "m_AccumulationObj", "m_BombObj" below this object.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Norvane {

enum class BlockItemFXType : int { Crack = 0, Cliff = 1 };
enum class BlockItemFXSizeType : int { Small = 0, Big = 1 };

class BlockItemFXView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "BlockItemFXView";
    static constexpr double kBombSeconds = 0.5;
    static void RegisterType();

    BlockItemFXType m_FxType = BlockItemFXType::Crack;
    BlockItemFXSizeType m_SizeType = BlockItemFXSizeType::Small;
    Engine::Ref<Engine::GameObject> m_ClickObj;
    Engine::Ref<Engine::GameObject> m_AccumulationObj;
    Engine::Ref<Engine::GameObject> m_BombObj;

    // Big: from 5 lines on, the vertical scale is 1 + (lines - 4) x 0.2. Small: 2 and 3 lines give
    // 1 + (lines - 1) x 0.5. Any other count changes nothing.
    void SetScaleByLine(int line);
    void ShowClickFX();
    void HideClickFX();
    void ShowAccumulationFX();
    // Stops every sound effect first.
    void HideAccumulationFX();
    // Shows the bomb; 0.5 s later calls back and destroys this view's object.
    void ShowBombFX(std::function<void()> callback);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string clickPath_, accumulationPath_, bombPath_;
};

}  // namespace Norvane
