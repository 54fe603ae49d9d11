#pragma once
// A choice among options. value is the index of the chosen option (kept within the options);
// onValueChanged runs when it changes (not for SetValueWithoutNotify). The caption shows the
// chosen option's text. A click opens the list: a child "Dropdown List" with one row per option,
// "Item <i>: <text>", each a button that chooses its option and closes the list, above a
// full-screen "Blocker" that closes it without a choice.
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

namespace Engine {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name, may be empty
    };

    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    Text* captionText() const;
    void SetCaptionText(Text* t);
    Image* captionImage() const;
    void SetCaptionImage(Image* i);
    void RefreshShownValue();

    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    // Height of one row of the open list.
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h > 0 ? h : itemHeight_; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnCancel(BaseEventData& data) override;

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int Clamped(int v) const;

    std::vector<OptionData> options_;
    int value_ = 0;
    float itemHeight_ = 40;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace Engine
