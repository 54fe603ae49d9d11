// Writes the seed corpus of the fuzz targets from real messages. It starts the local game server
// on the sample data, logs in as a guest over a plain connection, sends every request the server
// answers (each with an empty record) and keeps every packet that comes back, replies and pushes:
//
//   <out>/unpack/<Protocol>.<reply|push>   the zero-packed packet as it arrived (fuzz_unpack)
//   <out>/record/<Protocol>.<record>       the record's selector and plain bytes (fuzz_record)
//   <out>/record/package.<kind>            the server's packet headers (fuzz_record)
//
//   build/debug/fuzz/fuzz_seeds content/Server fuzz/corpus
//
// A packet that another one already gave byte for byte is not written again.
#include "fuzz/RecordTypes.h"
#include "localserver/LocalGameServer.h"
#include "protocol/ServerFrames.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PLogin.h"
#include "sproto/Packer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kReplyWaitMs = 1000;  // a request the server leaves unanswered is given up after this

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

class Corpus {
public:
    explicit Corpus(fs::path out) : out_(std::move(out)) {
        fs::create_directories(out_ / "unpack");
        fs::create_directories(out_ / "record");
    }

    // One packet from the server; `sent` gives the protocol of each session's request.
    void Add(const Bytes& packet, const std::map<std::int64_t, int>& sent) {
        sproto::Stream plain;
        if (!sproto::unpack(packet.data(), packet.size(), plain).ok()) return;
        SprotoType::package header;
        const sproto::Status st = header.decodeAt(plain.data(), plain.size(), 0);
        if (!st.ok()) return;
        const bool push = header.HasType();
        const auto request = sent.find(header.session());
        const int tag = push ? header.type() : request == sent.end() ? -1 : request->second;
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

    std::size_t written() const { return written_; }

private:
    static Bytes Selector(std::size_t index) {
        return {static_cast<std::uint8_t>(index & 0xFF), static_cast<std::uint8_t>(index >> 8)};
    }

    void Write(const char* target, const std::string& name, const Bytes& bytes) {
        if (!seen_.insert(std::string(target) + '\0' + std::string(bytes.begin(), bytes.end())).second) return;
        fs::path path = out_ / target / name;
        for (int n = 2; fs::exists(path); ++n) path = out_ / target / (name + "." + std::to_string(n));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        ++written_;
    }

    fs::path out_;
    std::set<std::string> seen_;
    std::set<std::string> headerKinds_;
    std::size_t written_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SERVER_DATA_FOLDER OUT_FOLDER\n", argv[0]);
        return 2;
    }
    Norvane::LocalGameServer server(Norvane::LocalGameServer::Options{argv[1], {}});
    if (!server.Start()) {
        std::fprintf(stderr, "the local server did not start: %s\n", server.failure().c_str());
        return 1;
    }
    Client client;
    if (!client.Connect(server.gamePort())) {
        std::fprintf(stderr, "cannot connect to the local server\n");
        return 1;
    }
    Corpus corpus(argv[2]);

    // The login first, so that every other request finds a player.
    std::vector<std::pair<int, std::shared_ptr<sproto::Record>>> requests;
    auto login = std::make_shared<SprotoType::PLogin::request>();
    auto data = std::make_shared<SprotoType::LoginData>();
    data->set_login_type(2);  // guest
    login->set_login_data(data);
    requests.emplace_back(Protocol::PLogin::Tag, login);
    std::set<int> tags;
    for (const auto& module : server.Modules())
        for (int tag : module.tags) tags.insert(tag);
    for (int tag : tags) {
        const auto* entry = Protocol::Instance().find(tag);
        if (tag == Protocol::PLogin::Tag || !entry || !entry->request) continue;
        requests.emplace_back(tag, entry->request());
    }

    std::int32_t session = 0;
    std::map<std::int64_t, int> sent;
    for (const auto& [tag, request] : requests) {
        sent[++session] = tag;
        if (!client.Send(tag, session, *request)) {
            std::fprintf(stderr, "the connection closed at %s\n", Protocol::Instance().find(tag)->name);
            break;
        }
        // Until the reply (a packet without a type) or silence; pushes come before and after it.
        for (Bytes packet; client.Next(packet);) {
            corpus.Add(packet, sent);
            sproto::Stream plain;
            SprotoType::package header;
            if (sproto::unpack(packet.data(), packet.size(), plain).ok() &&
                header.decodeAt(plain.data(), plain.size(), 0).ok() && !header.HasType() && header.session() == session)
                break;
        }
    }
    std::printf("%zu seeds from %zu requests in %s\n", corpus.written(), requests.size(), argv[2]);
    server.Stop();
    return 0;
}
