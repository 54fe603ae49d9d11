#pragma once
// The records that travel as JSON bodies of the HTTP services: the server list, the notice
// history, the purchase query and the player-feedback service. Every JSON key is the field's name;
// the switches of server_settings are texts ("0", "1", "2"), not numbers or booleans.
// Reading and writing the JSON is HttpProtocoJson's job.
#include <cstdint>
#include <string>
#include <vector>

namespace Norvane {

struct HttpProtoco {
    // ---- server list ----
    struct server_settings {
        std::string valid;                // "0": this client version is no longer served
        std::string release;              // "0": a test server
        std::string id_verify_real_type;  // "2": no real-name state reads as verified and adult
        std::string use_hotfit;           // "0": built-in resources only, no hot update
        std::string use_proto_encrypt;    // "1": game-server messages are enciphered

        bool operator==(const server_settings&) const = default;
    };
    struct server_update_info {
        std::string update_url;  // where a newer client is offered; empty when there is none

        bool operator==(const server_update_info&) const = default;
    };
    struct server_info {
        std::string name;
        std::string host;
        int port = 0;
        int state = 0;  // 1: open
        std::string state_desc;

        bool operator==(const server_info&) const = default;
    };
    struct server_data {
        int code = 0;  // 0: the list is valid; otherwise msg says why not
        std::string msg;
        std::string notice_url;
        std::string hotfit;          // base address of the hot-update resources
        std::string hotfix_version;  // newest resource version as decimal text
        server_settings settings;
        server_update_info update_info;
        std::vector<server_info> server_list;  // only the first is used

        // hotfix_version as a number; 0 when it is empty or not a number.
        int HotfixVersion() const;

        bool operator==(const server_data&) const = default;
    };

    // ---- notice history ----
    struct notice_history_data {
        int id = 0;
        std::string content;
        std::string from_dt;
        std::string to_dt;

        bool operator==(const notice_history_data&) const = default;
    };
    struct notice_history {
        int ret = 0;  // -1 for a request that failed
        std::vector<notice_history_data> data;

        bool operator==(const notice_history&) const = default;
    };

    // ---- purchase query ----
    struct purchase_receipt_info {
        std::string tran_id;
        std::string trade_id;
        std::string ext_info;
        std::string sign;  // MD5 of tran_id + trade_id + ext_info, 32 lower-case hex digits
    };

    // ---- feedback ----
    struct feedback_topics_req {
        std::int64_t uid = 0;
    };
    struct feedback_topics_data {
        int fb_id = 0;
        int fb_type = 0;
        int status = 0;
        std::string fb_title;
        std::string fb_content;
        std::string dt;

        bool operator==(const feedback_topics_data&) const = default;
    };
    struct feedback_topics_rsp {
        int ret = 0;  // -1 for a request that failed
        std::vector<feedback_topics_data> data;

        bool operator==(const feedback_topics_rsp&) const = default;
    };
    struct feedback_newtopics_req {
        std::int64_t uid = 0;
        int fb_type = 0;
        std::string fb_title;
        std::string fb_content;
        int status = 0;
        int login_type = 0;
        int channel_id = 0;
        std::string os;
        std::string version;
        std::string model;
        std::string imei;
        std::string open_id;
    };
    struct feedback_detail_req {
        int fd_id = 0;
    };
    struct feedback_detail_data {
        int fd_id = 0;
        int fd_type = 0;  // 0 the player, 1 customer service, 2 a system line
        int gm_id = 0;
        std::string content;
        std::string dt;

        bool operator==(const feedback_detail_data&) const = default;
    };
    struct feedback_detail_rsp {
        int ret = 0;  // -1 for a request that failed
        std::vector<feedback_detail_data> data;

        bool operator==(const feedback_detail_rsp&) const = default;
    };
    struct feedback_reply_req {
        int fd_id = 0;
        int fb_type = 0;
        std::string fb_content;
        int status = 0;
        int gm_id = 0;
    };
};

}  // namespace Norvane
