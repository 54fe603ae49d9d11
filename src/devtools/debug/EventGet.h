#pragma once
// Logs what is posted on the test key (TestEvent::TestOne, 15000): the text of the first argument
// as an information line; a post without arguments logs nothing. Listens from its start until it
// is destroyed. Works only where a scene object carries it ("EventGet").
#include "core/events/EventArgs.h"
#include "core/events/EventSubscriptions.h"
#include "engine/Component.h"

#include <any>
#include <string>

namespace Norvane {

class EventGet : public Engine::Component {
public:
    static constexpr const char* TypeName = "EventGet";

    void GetEvent(int key, const EventArgs& args);
    // The text of an argument: strings as they are, numbers and truth values written out.
    static std::string TextOf(const std::any& value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace Norvane
