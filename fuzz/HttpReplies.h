#pragma once
// The HTTP replies the http target reads, in the order its first byte counts them (modulo the
// count), with where the seed maker finds a real one: the local server's route for it, or a
// file of the shipped content.
#include <array>

namespace fuzzing {

struct HttpReply {
    const char* name;
    const char* route;    // the local server's path; nullptr: a content file
    const char* content;  // under content/, when route is nullptr
};

inline constexpr std::array<HttpReply, 5> kHttpReplies{{
    {"serverlist", "/paycenter/serverlist", nullptr},
    {"notices", "/notice/history", nullptr},
    {"topics", "/feedback/user/topic", nullptr},
    {"detail", "/feedback/topic/detail", nullptr},
    {"version", nullptr, "VersionConfig.json"},
}};

}  // namespace fuzzing
