/*
 * Passes a module's handlers, routes, day turns and time steps on to the server under the module's
 * name, and loads the module's data files. Data that does not read is reported through
 * SetupFailed, while the loader itself returns an empty text or false.
 */
#include "localserver/LocalServerSetup.h"

#include "engine/Resources.h"
#include "localserver/LocalGameServer.h"
#include "localserver/RecordJson.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvane {

LocalServerSetup::LocalServerSetup(LocalGameServer& server, LocalServerState& state, std::string module)
    : server_(server), state_(state), module_(std::move(module)) {}

void LocalServerSetup::HandleTag(int tag, LocalServerHandler handler) { server_.AddHandler(module_, tag, std::move(handler)); }

void LocalServerSetup::Http(std::string path, LocalHttpHandler handler) {
    server_.AddRoute(module_, std::move(path), std::move(handler));
}

void LocalServerSetup::EveryDay(LocalDayTurn fn) { server_.AddDayTurn(module_, std::move(fn)); }

void LocalServerSetup::AsTimeGoes(LocalTimeStep fn) { server_.AddTimeStep(module_, std::move(fn)); }

std::int64_t LocalServerSetup::now() const { return server_.clock().Now(); }

std::string LocalServerSetup::LoadText(std::string_view file) {
    std::string text;
    if (!server_.LoadFile(module_, file, text)) return {};
    return text;
}

std::string LocalServerSetup::LoadTableText(std::string_view container) {
    std::string text;
    if (!server_.LoadTableFile(module_, container, text)) return {};
    return text;
}

std::string LocalServerSetup::LoadClientContent(std::string_view path) {
    if (!Engine::Resources::IsSafeRelativePath(path)) {
        // A refused path fails the start, unlike an absent file, which just gives "" further down.
        server_.SetupFailed("the content path \"" + std::string(path) + "\" of " + module_ + " is refused");
        return {};
    }
    // The content folder lies two levels above the table folder: "content/Data/Table" gives
    // "content". With a trailing slash the path has no filename and its first parent_path() would
    // only drop the slash, so that step is taken beforehand.
    std::filesystem::path tables(server_.tableFolder());
    if (!tables.has_filename()) tables = tables.parent_path();  // "content/Data/Table/"
    std::ifstream in(tables.parent_path().parent_path() / std::string(path), std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    return buffer.str();
}

void LocalServerSetup::Fail(const std::string& reason) { server_.SetupFailed(module_ + ": " + reason); }

bool LocalServerSetup::LoadRecordInto(std::string_view file, sproto::Record& out) {
    std::string text, error;
    if (!server_.LoadFile(module_, file, text)) return false;
    // On false, LoadRecord hands its module a new empty record, not `out`.
    if (RecordJson::Read(text, out, &error)) return true;
    server_.SetupFailed("the sample data " + std::string(file) + " of " + module_ + ": " + error);
    return false;
}

bool LocalServerSetup::LoadListInto(std::string_view file, std::shared_ptr<sproto::Record> (*make)(),
                                    std::vector<std::shared_ptr<sproto::Record>>& out) {
    std::string text, error;
    if (!server_.LoadFile(module_, file, text)) return false;
    // `make` builds each entry as the caller's record type, which is what lets LoadList cast the
    // entries back with static_pointer_cast.
    if (RecordJson::ReadList(text, make, out, &error)) return true;
    server_.SetupFailed("the sample data " + std::string(file) + " of " + module_ + ": " + error);
    return false;
}

std::string LocalHttpRequest::Param(const std::string& name) const {
    auto it = params.find(name);
    // An absent parameter and an empty one look alike here; a handler that must tell them apart
    // searches `params`.
    return it == params.end() ? std::string() : it->second;
}

}  // namespace Norvane
