#pragma once
// The dream scene's loading overlay: a progress bar and a quotation with its author. When it
// starts it lists the quotations 1 to 5 of the loading-quotes table (rows the table lacks are
// left out) and shows one of them, each equally likely ("——" before the author); without any,
// the labels keep their text. The dream-scene screen keeps one and does not feed it; a loading
// source may call OnProgressChanged.
//
// Template values (paths below this object): "loadingSlider", "loadingText1", "loadingText2".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/theatre/OneWordInfoModel.h"

#include <string>
#include <vector>

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Norvane {

class DialogueLoading : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.DialogueLoading";
    static constexpr int kFirstQuote = 1;
    static constexpr int kLastQuote = 5;

    Engine::Ref<Engine::Slider> loadingSlider;
    Engine::Ref<Engine::Text> loadingText1;
    Engine::Ref<Engine::Text> loadingText2;
    std::vector<OneWordInfo> loadingDesc;

    // Sets the bar to `progress` (0 to 1).
    void OnProgressChanged(float progress);

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string sliderPath_, text1Path_, text2Path_;
};

}  // namespace Norvane
