#pragma once
// A row of the dating history overlay: one past day, its date ("yyyy年MM月dd日 周三") and the
// sentences of its records; the row grows with the sentences. Data: a DateMarkHelp::DayList.
#include "dating/DateMarkHelp.h"
#include "ui/widgets/ItemDataView.h"

namespace Engine {
class Text;
}

namespace Norvane {

class EventLogItem : public ItemDataView {
public:
    static constexpr const char* kName = "EventLogItem";
    // Room above and below the sentences.
    static constexpr float kPadding = 65;

    std::string ComponentName() const override { return kName; }
    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear();

    DateMarkHelp::DayList _data;
    const DateEvent* _event = nullptr;
    const DateMark* _mark = nullptr;
    Engine::Text* date() const;
    Engine::Text* content() const;

private:
    Engine::Ref<Engine::Text> date_, content_;
};

}  // namespace Norvane
