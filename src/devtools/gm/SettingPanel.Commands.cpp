// The GM test screen's command list (tab 1): thirteen named commands, most of them one of the
// server's test requests. Inputs that do not read as numbers fall back to the row's default;
// rows 3 and 13 send nothing then. The success text of a row follows only a reply with result 0.
#include "devtools/gm/SettingPanel.h"

#include "chat/data/ChatRecord.h"
#include "chat/messages/MessageSystem.h"
#include "core/boot/GamePlayManager.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "net/NetSender.h"
#include "navigation/GameActivityProxy.h"
#include "protocol/SprotoType/PActiveSevenDays.h"
#include "protocol/SprotoType/PAddSevenDaysOpenDays.h"
#include "protocol/SprotoType/PDandelionAddActive4Test.h"
#include "protocol/SprotoType/PDandelionSubActiveDayTime4Test.h"
#include "protocol/SprotoType/PTest4DelActivityData.h"
#include "protocol/SprotoType/PTestChangeDateEventId.h"
#include "protocol/SprotoType/PTestChangeDateEventTime.h"
#include "protocol/SprotoType/PTestCompleteSecretsTask.h"
#include "protocol/SprotoType/PTestEmitEvent.h"
#include "protocol/SprotoType/PTestServerNoticeData.h"
#include "rooms/DIYHouse.h"
#include "rooms/DIYHousePanel.h"
#include "story/eds/DialogueModelExtension.h"
#include "tables/CharacterModel.h"
#include "tables/DialogueModel.h"
#include "ui/resources/Localization.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Norvane {
namespace {

// Returns the fallback itself after a failed parse, so it does not matter what the parser left in
// value. "abc" with fallback 1 gives 1.
int NumberOr(const std::string& text, int fallback) {
    int value = fallback;
    return StringHelper2::TryParseInt(text, value) ? value : fallback;
}

// Sends the request of message M; `onSuccess` runs for a reply of M with result 0.
template <class M>
void SendTest(std::shared_ptr<typename M::request> req, std::function<void()> onSuccess = {}) {
    // M ties the tag, the request and the response type together, so a reply is judged as the type
    // that belongs to the request. A reply that does not succeed shows nothing from here, and an
    // empty onSuccess is tested before the call because invoking an empty std::function throws.
    NetSender::Send(M::Tag, std::move(req), [onSuccess = std::move(onSuccess)](const RecordPtr& reply) {
        if (SucceededReply<typename M::response>(reply) && onSuccess) onSuccess();
    });
}

std::string ConfirmText() { return Localization::DocText(MessageBox::kDocConfirm); }

void ShowDone() { MessageBox::Show(std::string(), "执行成功", ConfirmText()); }

// The box of the rows that change what the game loads: its button restarts the game.
void ShowRestart() {
    // The game reloads from the box's callback, not when the box appears. The callback ignores
    // which button type it is given, and does nothing when there is no manager.
    MessageBox::Show(std::string(), "执行成功, 需要重启", ConfirmText(), [](MsgBoxBtnType) {
        if (GamePlayManager* gpm = GamePlayManager::Instance()) gpm->Reload();
    });
}

// Starts the dialogue's phone chat on the client, without the server.
void StartPhoneChat(int dlgId) {
    // An id without a dialogue row ends here, with no chat and no message.
    const Dialogue* row = DialogueModel::Instance().GetDialogueFastByDlgId(dlgId);
    if (!row) return;
    auto record = std::make_shared<ChatRecord>();
    record->DlgId = row->dlgid;
    // The uuid is the dialogue id again, so starting the same dialogue twice makes two records
    // with equal uuids.
    record->uuid = row->dlgid;
    record->DlgName = row->name;
    // The record describes a chat that has not begun: not over, marked new, progress 0.
    record->over = 0;
    record->IsNew = true;
    record->NewReply = true;
    record->Progress = 0;
    // Without a message system the record is simply dropped.
    if (MessageSystem* chat = MessageSystem::Instance())
        chat->StartChat(row->chr, 0, record, row, DialogueModelExtension::GetDialogueDataByDlgId(row->dlgid),
                        CharacterModel::Instance().GetCharacterById(row->chr));
}

}  // namespace

void SettingPanel::AddCommands() {
    // Emptying the list first keeps a second call from doubling the rows. Each entry is label,
    // hint and callback in the order of CommonGMCommand's fields; with an empty hint a tap on the
    // label shows nothing.
    gmCommand_.clear();
    gmCommand_.push_back({"完成秘闻任务", "完成秘闻任务", [](const std::string& input) {
                              auto req = std::make_shared<SprotoType::PTestCompleteSecretsTask::request>();
                              req->set_id(NumberOr(input, 0));
                              // The typed text is captured by value because the reply comes after
                              // this callback may have returned. The tip shows that text, not the
                              // parsed number.
                              SendTest<SprotoType::PTestCompleteSecretsTask>(req, [input] {
                                  MessageTips::Show(StringHelper::Fmt("完成秘闻任务id : {0}", {input}));
                              });
                          }});
    // The input is ignored and the request goes out with no field set.
    gmCommand_.push_back({"激活七日活动", "", [](const std::string&) {
                              SendTest<SprotoType::PActiveSevenDays>(
                                  std::make_shared<SprotoType::PActiveSevenDays::request>(),
                                  [] { MessageTips::Show("激活七日任务"); });
                          }});
    gmCommand_.push_back({"完成七日任务", "SD_ROOM_INTERACTION_TIMES;1", [](const std::string& input) {
                              // Exactly one ';': the task key and its value (either may be empty).
                              const std::size_t at = input.find(';');
                              // "SD_ROOM_INTERACTION_TIMES;1" splits at index 25 into the key and
                              // "1". "a;b;c" and a text without ';' are dropped without a message,
                              // while ";" alone passes with two empty parts.
                              if (at == std::string::npos || input.find(';', at + 1) != std::string::npos) return;
                              const std::vector<std::string> parts{input.substr(0, at), input.substr(at + 1)};
                              auto req = std::make_shared<SprotoType::PTestEmitEvent::request>();
                              // The event name is fixed here and the input supplies the data; the
                              // next row sends the same request type with the input as the event
                              // name.
                              req->set_event_name("FINISH_SD_TASK");
                              req->set_data1(parts[0]);
                              req->set_data2(parts[1]);
                              // Copies the parts, since the local vector is gone once this
                              // callback returns.
                              SendTest<SprotoType::PTestEmitEvent>(req, [parts] {
                                  MessageTips::Show(StringHelper::Fmt("设置七日任务 : {0} {1}", {parts[0], parts[1]}));
                              });
                          }});
    gmCommand_.push_back({"刷新新的一天(活动数据)", "ACTIVITY_NEW_DAY/NEW_DAY/MAIN_MAP_TIME_SEG_REFRESH",
                          [](const std::string& input) {
                              auto req = std::make_shared<SprotoType::PTestEmitEvent::request>();
                              // The whole input becomes the event name, unchecked, so only one of
                              // the names in the hint can be sent at a time.
                              req->set_event_name(input);
                              SendTest<SprotoType::PTestEmitEvent>(req, ShowDone);
                          }});
    // Takes no input either; the tip appears after a successful reply, so no tip means the request
    // did not succeed.
    gmCommand_.push_back({"增加七日激活天数", "", [](const std::string&) {
                              SendTest<SprotoType::PAddSevenDaysOpenDays>(
                                  std::make_shared<SprotoType::PAddSevenDaysOpenDays::request>(),
                                  [] { MessageTips::Show("增加七日激活天数"); });
                          }});
    gmCommand_.push_back({"服务器推送", "", [](const std::string& input) {
                              auto req = std::make_shared<SprotoType::PTestServerNoticeData::request>();
                              req->set_content(input);
                              // No success callback is given, so this row stays silent even after
                              // a good reply.
                              SendTest<SprotoType::PTestServerNoticeData>(req);
                          }});
    gmCommand_.push_back({"蒲公英-增加签到天数", "请输入角色id", [](const std::string& input) {
                              auto req = std::make_shared<SprotoType::PDandelionAddActive4Test::request>();
                              // The fallback is 1 here, not 0: unreadable input still sends a
                              // request, for character 1.
                              req->set_chr(NumberOr(input, 1));
                              SendTest<SprotoType::PDandelionAddActive4Test>(req, [] { MessageTips::Show("执行成功"); });
                          }});
    gmCommand_.push_back({"蒲公英-昨天没签到", "请输入角色id", [](const std::string& input) {
                              auto req = std::make_shared<SprotoType::PDandelionSubActiveDayTime4Test::request>();
                              // Uses the same fallback character as the row above, so both act on
                              // one character when the field holds no number.
                              req->set_chr(NumberOr(input, 1));
                              SendTest<SprotoType::PDandelionSubActiveDayTime4Test>(req,
                                                                                 [] { MessageTips::Show("执行成功"); });
                          }});
    gmCommand_.push_back({"活动-删除活动数据", "输入活动id", [](const std::string& input) {
                              auto req = std::make_shared<SprotoType::PTest4DelActivityData::request>();
                              // Unreadable input still sends the request, with activity id 0.
                              req->set_activity_id(NumberOr(input, 0));
                              SendTest<SprotoType::PTest4DelActivityData>(req, ShowRestart);
                          }});
    // The one row that goes straight to StartPhoneChat; what it opens depends on the client's own
    // dialogue table.
    gmCommand_.push_back({"短信测试", "输入dlgId", [](const std::string& input) { StartPhoneChat(NumberOr(input, 0)); }});
    gmCommand_.push_back({"测试DIY", "", [](const std::string&) {
                              auto* activities = ProxyManager::GetProxy<GameActivityProxy>();
                              // Without the activity proxy there is no house to ask, and the row
                              // does nothing.
                              if (!activities) return;
                              // The panel is opened from the request's callback rather than right
                              // after the call, so the data request comes first.
                              DIYHouse::Of(*activities).RequestDIYData(
                                  [] { UIMgr::OpenPanel(DIYHousePanel::NAME, UILevel::Level1); });
                          }});
    gmCommand_.push_back({"修改约会时间", "", [](const std::string& input) {
                              auto req = std::make_shared<SprotoType::PTestChangeDateEventTime::request>();
                              // A time of 0 is sent like other numbers, unlike the id in the next
                              // row.
                              req->set_event_time(NumberOr(input, 0));
                              SendTest<SprotoType::PTestChangeDateEventTime>(req, ShowRestart);
                          }});
    gmCommand_.push_back({"修改约会ID", "填写约会事件ID", [](const std::string& input) {
                              const int id = NumberOr(input, 0);
                              // Catches a typed 0 as well as text that is no number, since both
                              // arrive as 0.
                              if (id == 0) return;
                              auto req = std::make_shared<SprotoType::PTestChangeDateEventId::request>();
                              req->set_event_data_id(id);
                              // The restart box waits for a successful reply; until then nothing
                              // on the client changes.
                              SendTest<SprotoType::PTestChangeDateEventId>(req, ShowRestart);
                          }});
}

}  // namespace Norvane
