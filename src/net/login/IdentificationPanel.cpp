/*
 * Offers two ways out of the identification step and reports the chosen one to the login state
 * machine. InitUI finds or creates the child widgets, and RegisterUIEvent then looks up the
 * buttons by name, so InitUI has to run first. A submit goes to the server and waits for result 0
 * before the login continues, while the guest button continues at once.
 */
#include "net/login/IdentificationPanel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "net/NetSender.h"
#include "net/login/FSMLogin.h"
#include "core/util/DocTexts.h"
#include "net/login/LoginUi.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PVerifyIdName.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(IdentificationPanel)

namespace {
void SendVerify(const std::string& name, const std::string& id, const std::string& type,
                std::function<void(int)> done) {
    // The reply is reduced to one number for the caller: the server's result, or -1 when the
    // record is missing or of another type, so a failed cast reads as a refusal.
    auto req = std::make_shared<SprotoType::PVerifyIdName::request>();
    req->set_name(name);
    req->set_id(id);
    req->set_id_verify_real_type(type);
    NetSender::Send<Protocol::PVerifyIdName>(req, [done](const RecordPtr& r) {
        auto rsp = std::dynamic_pointer_cast<SprotoType::PVerifyIdName::response>(r);
        done(rsp ? rsp->result() : -1);
    });
}
}  // namespace

void IdentificationPanel::InitUI(const UIDataPtr&) {
    auto make = [&](const char* n) {
        if (auto* t = gameObject()->transform()->Find(n)) return t->gameObject();
        auto* go = Engine::GameObject::Create(n, gameObject());
        go->AddComponent<Engine::RectTransform>();
        return go;
    };
    name_field = make("name_field")->GetOrAddComponent<Engine::InputField>();
    card_field = make("card_field")->GetOrAddComponent<Engine::InputField>();
    // Child objects that already exist are reused and just gain the component they lack. "cover"
    // gets a Button too, though no listener is attached to it here.
    for (const char* n : {"cover", "guest", "submit"}) make(n)->GetOrAddComponent<Engine::Button>();
}

void IdentificationPanel::RegisterUIEvent() {
    if (auto* b = gameObject()->transform()->Find("guest")->gameObject()->GetComponent<Engine::Button>())
        b->onClick.AddListener([this] { OnguestClick(); });
    if (auto* b = gameObject()->transform()->Find("submit")->gameObject()->GetComponent<Engine::Button>())
        b->onClick.AddListener([this] { OnsubmitClick(); });
}

void IdentificationPanel::ClearUIComponents() { name_field = card_field = nullptr; }

void IdentificationPanel::OnguestClick() {
    FSMLogin::Instance().OnIdentificationSuccess(true);
    CloseSelf(false);
}

void IdentificationPanel::OnsubmitClick() {
    // The reply may arrive after the panel is gone, so the callback holds a Ref and tests it
    // before closing.
    Engine::Ref<IdentificationPanel> self(this);
    SendVerify(name_field->text(), card_field->text(), "0", [self](int result) {
        // On a non-zero result, -1 included, the panel stays open with its text.
        if (result != 0) return;
        auto* docs = Ports::Get<DocTexts>();
        if (auto* ui = Ports::Get<LoginUi>()) ui->Toast(docs ? docs->Text(802) : std::string("Error doc id 802"));
        FSMLogin::Instance().OnIdentificationSuccess(false);
        if (auto* p = self.Get()) p->CloseSelf(false);
    });
}

}  // namespace Norvane
