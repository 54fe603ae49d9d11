#include "mail/MailPlayer.h"

#include "protocol/SprotoType/PlayerData.h"

namespace Norvane {

std::shared_ptr<SprotoType::PlayerData> MailPlayer::Record() { return MailPlayerStub::Instance().record; }

std::string MailPlayer::NickName() {
    auto record = Record();
    return record ? record->nick_name() : std::string();
}

bool MailPlayer::CheckRedPoint(int module, int id) { return MailPlayerStub::Instance().marks.count({module, id}) > 0; }

void MailPlayer::ClickRedPoint(int module, int id) {
    auto& stub = MailPlayerStub::Instance();
    if (stub.marks.erase({module, id})) stub.clicked.emplace_back(module, id);
}

}  // namespace Norvane
