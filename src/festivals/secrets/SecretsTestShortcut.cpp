/*
 * Tells whether a digit key went down, and sends a task id to the server with a toast on the
 * reply.
 */
#include "festivals/secrets/SecretsTestShortcut.h"

#include "engine/Input.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/PTestCompleteSecretsTask.h"
#include "ui/dialogs/MessageTips.h"

#include <fmt/format.h>

namespace Norvane {

bool SecretsTestShortcut::DigitDown(int number) {
    if (number < 1 || number > 9) return false;
    // The digit key codes follow Alpha0 in order, so number 3 gives Alpha0 + 3, which is Alpha3.
    const auto key = static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha0) + number);
    return Engine::Input::GetShortcutDown(key);
}

void SecretsTestShortcut::Complete(int taskId) {
    auto req = std::make_shared<SprotoType::PTestCompleteSecretsTask::request>();
    req->set_id(taskId);
    NetSender::Send<SprotoType::PTestCompleteSecretsTask>(
        req, [taskId](const RecordPtr&) { MessageTips::Show(fmt::format("完成秘闻任务id : {}", taskId)); });
}

}  // namespace Norvane
