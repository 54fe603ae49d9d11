#include "story/spd/S_Dialogue.h"

#include "core/util/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace Norvane::OBDS {

namespace {

using ojson = nlohmann::ordered_json;

ojson LinkJson(const S_LinkPort& l) {
    return ojson{{"outBlock", l.outBlock},   {"outExtraBlock", l.outExtraBlock}, {"outEnding", l.outEnding},
                 {"text", l.text},           {"visible", l.visible},             {"replaceTime", l.replaceTime},
                 {"replaceId", l.replaceId}, {"interactiveId", l.interactiveId}};
}

ojson LinksJson(const std::vector<S_LinkPort>& links) {
    ojson out = ojson::array();
    for (const S_LinkPort& l : links) out.push_back(LinkJson(l));
    return out;
}

ojson BlockJson(const S_BlockNode& n) {
    ojson j = ojson::object();
    j["ID"] = n.ID;
    j["CharacterType"] = n.CharacterType;
    j["Position"] = n.Position;
    j["CharacterId"] = n.CharacterId;
    j["SelectNotReview"] = n.SelectNotReview;
    j["Emoji"] = n.Emoji;
    j["Action"] = n.Action;
    j["SpecialAction"] = n.SpecialAction;
    j["OtherName"] = n.OtherName;
    j["OtherPic"] = n.OtherPic;
    j["ShowSpeed"] = n.ShowSpeed;
    j["Show"] = n.Show;
    j["Sound"] = n.Sound;
    j["BgEffect"] = n.BgEffect;
    j["Bg"] = n.Bg;
    j["Award"] = n.Award;
    j["Item"] = n.Item;
    j["CGShow"] = n.CGShow;
    j["AdditionImage"] = n.AdditionImage;
    j["KeyOption"] = n.KeyOption;
    j["Bgm"] = n.Bgm;
    j["NoSpeak"] = n.NoSpeak;
    j["VoiceOver"] = n.VoiceOver;
    j["extraData"] = n.extraData;
    j["linkPort"] = LinksJson(n.linkPort);
    return j;
}

ojson ExtraJson(const S_ExtraBlockNode& n) {
    ojson j = ojson::object();
    j["ID"] = n.ID;
    j["BindNext"] = n.BindNext;
    j["ScreenBlack"] = n.ScreenBlack;
    j["ScreenShake"] = n.ScreenShake;
    j["ScreenWhite"] = n.ScreenWhite;
    j["ImageDisplay"] = n.ImageDisplay;
    j["TimelineCG"] = n.TimelineCG;
    j["SwitchBG"] = n.SwitchBG;
    j["CharacterFadeOut"] = n.CharacterFadeOut;
    j["CharacterFadeIn"] = n.CharacterFadeIn;
    j["ChangeFashion"] = n.ChangeFashion;
    j["ChangeFashionCharacter"] = n.ChangeFashionCharacter;
    j["ChangeFashionIds"] = n.ChangeFashionIds;
    j["PerformType"] = n.PerformType;
    j["PerformState"] = n.PerformState;
    j["PerformPhoto"] = n.PerformPhoto;
    j["PerformCharacterName"] = n.PerformCharacterName;
    j["PerformCharacterBg"] = n.PerformCharacterBg;
    j["PerformMessageState"] = n.PerformMessageState;
    j["PerformMessageTitle"] = n.PerformMessageTitle;
    j["linkPort"] = LinksJson(n.linkPort);
    return j;
}

}  // namespace

std::string WriteDocument(const S_Dialogue& d) {
    ojson j = ojson::object();
    j["Id"] = d.Id;
    j["Type"] = d.Type;
    j["Bg"] = d.Bg;
    ojson blocks = ojson::array(), extras = ojson::array(), endings = ojson::array();
    for (const S_BlockNode& n : d.BlockNodes) blocks.push_back(BlockJson(n));
    for (const S_ExtraBlockNode& n : d.ExtraBlockNodes) extras.push_back(ExtraJson(n));
    for (const S_EndingNode& n : d.EndingNodes) endings.push_back(ojson{{"ID", n.ID}, {"index", n.index}, {"rewardId", 0}});
    j["BlockNodes"] = std::move(blocks);
    j["ExtraBlockNodes"] = std::move(extras);
    j["EndingNodes"] = std::move(endings);
    return j.dump(-1, ' ', false, ojson::error_handler_t::replace);
}

void to_json(nlohmann::json& j, const S_SPDRewardConfig& c) { j = nlohmann::json{{"id", c.id}, {"reward_id", c.reward_id}}; }
void to_json(nlohmann::json& j, const S_DialogueConfig& c) { j = nlohmann::json{{"id", c.id}, {"rewards", c.rewards}}; }
void to_json(nlohmann::json& j, const S_DialogueConfigs& c) { j = nlohmann::json{{"spd_configs", c.spd_configs}}; }

std::string WriteConfigs(const S_DialogueConfigs& configs) { return JsonHelper::ToJson(configs, Formatting::Indented); }

}  // namespace Norvane::OBDS
