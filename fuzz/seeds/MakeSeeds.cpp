// Writes the seed corpus of the fuzz targets from real messages, files and commands:
//
//   build/debug/fuzz/fuzz_seeds content fuzz/corpus
//
// The local game server is started on the content's sample data, a guest logs in over a plain
// connection and every request the server answers is sent (each with an empty record); every
// packet that comes back, replies and pushes, is kept:
//   unpack/<Protocol>.<reply|push>   the zero-packed packet as it arrived
//   record/<Protocol>.<record>       the record's selector and plain bytes (fuzz/RecordTypes.h)
//   record/package.<kind>            the server's packet headers
//   frame/<Protocol>.<n>             the frames that answered one request, as a stream; every
//                                    other one flagged '1' for the target to seal, and one
//                                    enciphered as the server does (fuzz/FrameStream.h)
//   server/empty.<Protocol>          the empty requests of every protocol, from this one on, as
//                                    many as an input holds (fuzz/ServerRequests.h)
//   http/<reply>                     the server's answer on each HTTP route and the content's
//                                    version record (fuzz/HttpReplies.h)
// The content's files:
//   table/<Container>                each table of fuzz/TableTypes.h
//   document/<kind>.<file>           each document of fuzz/DocumentKinds.h (small examples of
//                                    the kinds the content does not ship)
//   settings/<name>                  a settings file of every default, and a deployment's
// And a client played to the main screen (the end-to-end harness) that taps each button there:
//   console/<button>                 the commands of one tap
//   server/<button>.<n>              the requests the client sent on the way, in order, as many
//                                    to a seed as an input holds
//
// A seed that another one already gave byte for byte is not written again. The corpus is then
// cut to what adds coverage with scripts/fuzz merge.
#include "app/testing/EndToEnd.h"
#include "core/boot/GamePlaySettings.h"
#include "fuzz/DocumentKinds.h"
#include "fuzz/FrameStream.h"
#include "fuzz/HttpReplies.h"
#include "fuzz/RecordTypes.h"
#include "fuzz/ServerRequests.h"
#include "fuzz/TableTypes.h"
#include "localserver/LocalGameServer.h"
#include "protocol/ServerFrames.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PLogin.h"
#include "sproto/Packer.h"
#include "story/spd/SPD_EditorDB.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kReplyWaitMs = 1000;  // a request the server leaves unanswered is given up after this
constexpr std::size_t kMaxButtons = 40;  // main-screen buttons the client tour taps

class Client {
public:
    bool Connect(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~Client() {
        if (fd_ >= 0) ::close(fd_);
    }

    // Sends the request plain, as a client does before it has the session cipher.
    bool Send(int tag, std::int32_t session, const sproto::Record& request) {
        SprotoType::Package header;
        header.set_type(tag);
        header.set_session(session);
        sproto::Stream plain, packed;
        if (!header.encode(plain).ok() || !request.encode(plain).ok()) return false;
        if (!sproto::pack(plain.data(), plain.size(), packed).ok()) return false;
        const Bytes frame = Norvane::ServerFrames::RawFrame('0', packed.view());
        for (std::size_t at = 0; at < frame.size();) {
            const ssize_t n = ::send(fd_, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return false;
            at += static_cast<std::size_t>(n);
        }
        return true;
    }

    // The next frame's packet (after the flag), or false when none came in time.
    bool Next(Bytes& packet) {
        for (;;) {
            if (buffer_.size() >= 2) {
                const std::size_t length = buffer_[0] << 8 | buffer_[1];
                if (length == 0) return false;
                if (buffer_.size() >= 2 + length) {
                    packet.assign(buffer_.begin() + 3, buffer_.begin() + 2 + static_cast<std::ptrdiff_t>(length));
                    buffer_.erase(buffer_.begin(), buffer_.begin() + 2 + static_cast<std::ptrdiff_t>(length));
                    return true;
                }
            }
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, kReplyWaitMs) <= 0) return false;
            std::uint8_t chunk[65536];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buffer_.insert(buffer_.end(), chunk, chunk + n);
        }
    }

private:
    int fd_ = -1;
    Bytes buffer_;
};

Bytes Selector(std::size_t index) {
    return {static_cast<std::uint8_t>(index & 0xFF), static_cast<std::uint8_t>(index >> 8)};
}

Bytes WithByte(std::uint8_t first, std::string_view text) {
    Bytes out{first};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A name that is safe as a file name.
std::string FileNamePart(std::string_view s) {
    std::string out;
    for (char c : s) out += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
    return out;
}

class Corpus {
public:
    explicit Corpus(fs::path out) : out_(std::move(out)) {}

    void Write(const char* target, const std::string& name, const Bytes& bytes) {
        if (!seen_.insert(std::string(target) + '\0' + std::string(bytes.begin(), bytes.end())).second) return;
        fs::create_directories(out_ / target);
        fs::path path = out_ / target / name;
        for (int n = 2; fs::exists(path); ++n) path = out_ / target / (name + "." + std::to_string(n));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        ++written_[target];
    }

    // One packet from the server; `tag` is the protocol of the request it answers (pushes name
    // their own).
    void AddPacket(const Bytes& packet, int requestTag) {
        sproto::Stream plain;
        if (!sproto::unpack(packet.data(), packet.size(), plain).ok()) return;
        SprotoType::package header;
        const sproto::Status st = header.decodeAt(plain.data(), plain.size(), 0);
        if (!st.ok()) return;
        const bool push = header.HasType();
        const int tag = push ? header.type() : requestTag;
        const auto* entry = Protocol::Instance().find(tag);
        const std::string name = entry ? entry->name : "unknown";
        Write("unpack", name + (push ? ".push" : ".reply"), packet);

        // One header of each kind (push or reply, result code, with or without a message): they
        // differ otherwise only in their numbers.
        const std::string kind = std::string(push ? "push" : "reply") + "." + std::to_string(header.result()) +
                                 (header.err_msg().empty() ? "" : ".text");
        if (headerKinds_.insert(kind).second) {
            Bytes headerSeed = Selector(fuzzing::kPackageInIndex);
            headerSeed.insert(headerSeed.end(), plain.data(), plain.data() + st.offset);
            Write("record", "package." + kind, headerSeed);
        }
        // Pushes carry their protocol's request record, replies its response.
        const auto index = fuzzing::RecordTypeIndex(tag, !push);
        if (!index || st.offset >= plain.size()) return;
        Bytes recordSeed = Selector(*index);
        recordSeed.insert(recordSeed.end(), plain.data() + st.offset, plain.data() + plain.size());
        Write("record", name + (push ? ".request" : ".response"), recordSeed);
    }

    // The packets that answered one request, as the frame target's stream.
    void AddFrames(const std::vector<Bytes>& packets, int requestTag) {
        if (packets.empty()) return;
        const auto* entry = Protocol::Instance().find(requestTag);
        const std::string name = entry ? entry->name : "unknown";
        const bool sealed = streams_++ % 2 == 1;
        Bytes stream{sealed ? fuzzing::kFrameSealed : std::uint8_t{0}};
        for (const Bytes& packet : packets) fuzzing::AppendFrame(stream, sealed ? '1' : '0', packet);
        Write("frame", name, stream);
        if (streams_ == 1) {
            // Enciphered as the server enciphers (a nonce of its own), for the target's cipher.
            const Bytes frame = Norvane::ServerFrames::Frame(packets.front(), fuzzing::FrameCipher());
            Bytes enciphered{0};
            enciphered.insert(enciphered.end(), frame.begin(), frame.end());
            Write("frame", name + ".enciphered", enciphered);
        }
    }

    void Report() const {
        for (const auto& [target, n] : written_) std::printf("%s: %zu seeds\n", target.c_str(), n);
    }

private:
    fs::path out_;
    std::set<std::string> seen_;
    std::set<std::string> headerKinds_;
    std::map<std::string, std::size_t> written_;
    std::size_t streams_ = 0;
};

// The server's own session: every request it answers, the packets that come back, its HTTP routes.
bool PlayServer(const fs::path& content, Corpus& corpus) {
    Norvane::LocalGameServer server(Norvane::LocalGameServer::Options{(content / "Server").string(), {}});
    // The same seeds on every run: the harness's moment of the game, standing still.
    server.clock().Pause();
    server.clock().Set(Norvane::App::EndToEnd::kStartTime);
    if (!server.Start()) {
        std::fprintf(stderr, "the local server did not start: %s\n", server.failure().c_str());
        return false;
    }
    Client client;
    if (!client.Connect(server.gamePort())) {
        std::fprintf(stderr, "cannot connect to the local server\n");
        return false;
    }
    const std::vector<int> tags = fuzzing::RequestTags(server);

    // The login first, so that every other request finds a player.
    std::vector<std::pair<int, std::shared_ptr<sproto::Record>>> requests;
    auto login = std::make_shared<SprotoType::PLogin::request>();
    auto data = std::make_shared<SprotoType::LoginData>();
    data->set_login_type(2);  // guest
    login->set_login_data(data);
    requests.emplace_back(Protocol::PLogin::Tag, login);
    for (int tag : tags) {
        const auto* entry = Protocol::Instance().find(tag);
        if (tag == Protocol::PLogin::Tag || !entry || !entry->request) continue;
        requests.emplace_back(tag, entry->request());
    }
    // Every protocol's empty request, as many to a seed as an input holds, in tag order.
    for (std::size_t first = 0; first < tags.size(); first += fuzzing::kMaxRequests) {
        Bytes seed;
        for (std::size_t i = first; i < std::min(tags.size(), first + fuzzing::kMaxRequests); ++i) {
            const auto* entry = Protocol::Instance().find(tags[i]);
            const Bytes record = entry && entry->request ? entry->request()->encodeToBytes() : Bytes{};
            fuzzing::AppendRequest(seed, i, record);
        }
        const auto* entry = Protocol::Instance().find(tags[first]);
        corpus.Write("server", "empty." + std::string(entry ? entry->name : "unknown"), seed);
    }

    std::int32_t session = 0;
    for (const auto& [tag, request] : requests) {
        ++session;
        if (!client.Send(tag, session, *request)) {
            std::fprintf(stderr, "the connection closed at %s\n", Protocol::Instance().find(tag)->name);
            break;
        }
        // Until the reply (a packet without a type) or silence; pushes come before and after it.
        std::vector<Bytes> packets;
        for (Bytes packet; client.Next(packet);) {
            corpus.AddPacket(packet, tag);
            packets.push_back(packet);
            sproto::Stream plain;
            SprotoType::package header;
            if (sproto::unpack(packet.data(), packet.size(), plain).ok() &&
                header.decodeAt(plain.data(), plain.size(), 0).ok() && !header.HasType() && header.session() == session)
                break;
        }
        corpus.AddFrames(packets, tag);
    }

    httplib::Client web("127.0.0.1", server.httpPort());
    for (std::size_t i = 0; i < fuzzing::kHttpReplies.size(); ++i) {
        const fuzzing::HttpReply& reply = fuzzing::kHttpReplies[i];
        std::string body;
        if (reply.route) {
            const auto answer = web.Get(reply.route);
            if (!answer || answer->status != 200) {
                std::fprintf(stderr, "the local server does not answer %s\n", reply.route);
                continue;
            }
            body = answer->body;
        } else {
            body = ReadText(content / reply.content);
        }
        corpus.Write("http", reply.name, WithByte(static_cast<std::uint8_t>(i), body));
    }
    server.Stop();
    return true;
}

void AddContentFiles(const fs::path& content, Corpus& corpus) {
    const auto& tables = fuzzing::TableTypes();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string container(tables[i].schema().container);
        // Every other table with room after its text (bit 7 of the selector).
        const auto selector = static_cast<std::uint8_t>(i % 2 ? i | 0x80 : i);
        corpus.Write("table", container, WithByte(selector, ReadText(content / "Data/Table" / (container + ".json"))));
    }

    for (std::size_t i = 0; i < fuzzing::kDocumentKinds.size(); ++i) {
        const fuzzing::DocumentKind& kind = fuzzing::kDocumentKinds[i];
        if (!kind.folder) continue;
        std::vector<fs::path> files;
        for (const auto& f : fs::recursive_directory_iterator(content / kind.folder))
            if (f.is_regular_file()) files.push_back(f.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files)
            corpus.Write("document", std::string(kind.name) + "." + FileNamePart(file.filename().string()),
                         WithByte(static_cast<std::uint8_t>(i), ReadText(file)));
    }
    // The kinds the content does not ship, as their readers document them.
    auto kindIndex = [](std::string_view name) {
        for (std::size_t i = 0; i < fuzzing::kDocumentKinds.size(); ++i)
            if (fuzzing::kDocumentKinds[i].name == name) return static_cast<std::uint8_t>(i);
        return std::uint8_t{0};
    };
    corpus.Write("document", "pathqte.example",
                 WithByte(kindIndex("pathqte"),
                          R"({"position": [0, -200], "size": [120, 120], "paths": [[0, 0, 0], [200, 150, 0], [400, 0]],)"
                          R"( "duration": 2.5, "timeout": 6, "isLocal": true, "lookAhead": 0.01, "easeType": 4,)"
                          R"( "pathType": 1, "orientType": 1, "pathMode": 3, "autoPlay": true, "btn1": 0})"));
    corpus.Write("document", "touchqte.example",
                 WithByte(kindIndex("touchqte"),
                          R"({"touchStructs": [{"position": [-200, 100, 0], "size": [150, 150]},)"
                          R"( {"position": [200, -100, 0], "size": [150, 150]}], "timeout": 5, "Test": 0})"));
    {
        using Editor = Norvane::OBDS::SPD_EditorDB;
        Editor::Dialogue dialogue(101, "早安", 0, 0, 1);
        dialogue.BlockNodes.emplace_back(Engine::Vector2{0, 0}, 0, 1);
        dialogue.BlockNodes.back().linkPort.front().text = "<b>早安</b>，%name";
        dialogue.BlockNodes.back().linkPort.front().outEnding = 1;
        dialogue.EndingNodes.emplace_back(Engine::Vector2{0, 300}, 1);
        corpus.Write("document", "editor.example", WithByte(kindIndex("editor"), Norvane::OBDS::WriteJson(dialogue)));
    }

    const Norvane::GamePlaySettings d;
    const nlohmann::ordered_json settings{
        {"Host", d.Host},
        {"Port", d.Port},
        {"ServerId", d.ServerId},
        {"NoticeUrl", d.NoticeUrl},
        {"ServerUrl", d.ServerUrl},
        {"InnerServerUrl", d.InnerServerUrl},
        {"FeedbackRoute", d.FeedbackRoute},
        {"NoticeRoute", d.NoticeRoute},
        {"MakerDomain", d.MakerDomain},
        {"IsLocalTest", d.IsLocalTest},
        {"ShowGuideTest", d.ShowGuideTest},
        {"UseLocalResource", d.UseLocalResource},
        {"Decryption", d.Decryption},
        {"NetEncryption", d.NetEncryption},
        {"ShowAdvice", d.ShowAdvice},
        {"ShowCG", d.ShowCG},
        {"ShowAnnouncement", d.ShowAnnouncement},
        {"AutoLogin", d.AutoLogin},
        {"IsTestflight", d.IsTestflight},
        {"InnerServer", d.InnerServer},
        {"TargetFPS", d.TargetFPS},
        {"ResVer", d.ResVer},
    };
    const std::string text = settings.dump(2);
    corpus.Write("settings", "defaults", Bytes(text.begin(), text.end()));
    // A deployment's file, as the settings' header shows one.
    const std::string deployment =
        R"({ "Host": "10.0.0.5", "Port": 8888, "ServerUrl": "http://10.0.0.5:8080/paycenter/serverlist", "ShowAdvice": false })";
    corpus.Write("settings", "deployment", Bytes(deployment.begin(), deployment.end()));
}

// The "button PATH" lines of a screen listing.
std::vector<std::string> ButtonsOf(const std::string& listing) {
    std::vector<std::string> out;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        static constexpr std::string_view kButton = "  button ";
        if (line.rfind(kButton, 0) == 0) out.push_back(line.substr(kButton.size()));
    }
    return out;
}

// A client on the main screen taps each of its buttons, each time from a fresh start.
bool TourMainScreen(const fs::path& content, Corpus& corpus) {
    Norvane::App::EndToEnd::SetContentReporter([](const std::vector<std::string>&) {});
    std::vector<std::string> buttons;
    {
        Norvane::App::EndToEnd e2e(Norvane::App::EndToEnd::Options{content.string()});
        if (!e2e.ReachMainScene()) {
            std::fprintf(stderr, "the client did not reach the main screen\n");
            return false;
        }
        buttons = ButtonsOf(e2e.Run("show\n"));
        for (const char* commands : {"show\n", "screens\n", "help\n", "step 1\nscreens\n"})
            corpus.Write("console", FileNamePart(commands), Bytes(commands, commands + std::strlen(commands)));
    }
    if (buttons.size() > kMaxButtons) buttons.resize(kMaxButtons);
    for (const std::string& button : buttons) {
        Norvane::App::EndToEnd e2e(Norvane::App::EndToEnd::Options{content.string()});
        if (!e2e.ReachMainScene()) continue;
        const std::string tap = "click " + button + "\nstep 1\n";
        const std::string answer = e2e.Try(tap);
        // The screen it opened: its first button tapped too.
        const std::vector<std::string> next = ButtonsOf(answer);
        const std::string commands = tap + (next.empty() ? std::string() : "click " + next.front() + "\nstep 1\n");
        corpus.Write("console", FileNamePart(button.substr(button.rfind('/') + 1)), Bytes(commands.begin(), commands.end()));
        e2e.Try(commands.substr(tap.size()));

        // The requests of the way, in order, as many to a seed as an input holds (the start's are
        // the same for every button: written once).
        const std::vector<int> tags = fuzzing::RequestTags(e2e.server());
        Bytes seed;
        std::size_t inSeed = 0, seeds = 0;
        const std::string name = FileNamePart(button.substr(button.rfind('/') + 1));
        for (const Norvane::ClientFrame& frame : e2e.server().Received()) {
            const auto at = std::find(tags.begin(), tags.end(), frame.tag);
            if (at == tags.end() || !frame.record) continue;
            fuzzing::AppendRequest(seed, static_cast<std::size_t>(at - tags.begin()), frame.record->encodeToBytes());
            if (++inSeed == fuzzing::kMaxRequests) {
                corpus.Write("server", name + "." + std::to_string(++seeds), seed);
                seed.clear();
                inSeed = 0;
            }
        }
        if (inSeed > 0) corpus.Write("server", name + "." + std::to_string(++seeds), seed);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER OUT_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path content = fs::absolute(argv[1]);
    Corpus corpus(argv[2]);
    if (!PlayServer(content, corpus)) return 1;
    AddContentFiles(content, corpus);
    if (!TourMainScreen(content, corpus)) return 1;
    corpus.Report();
    return 0;
}
