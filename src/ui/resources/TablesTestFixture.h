#pragma once
// Test fixture of the table tests: a temporary content tree (built-in content and persistent
// data), every accessor (and what registered its reset with them) reset, logs captured.
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/NativeDecryption.h"
#include "engine/Random.h"
#include "testkit/TempDir.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/TableRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Norvane {

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Reset();
        Engine::Application::Settings().persistentDataPath = (root_ / "persistent").string();
        Engine::Application::Settings().contentPath = (root_ / "content").string();
        FileUtility::settings() = {};
        Engine::NativeDecryption::Reset();
        TableRegistry::ResetAll();
        Engine::Random::Seed(7);
        Engine::Log::SetConsole(false);
        Engine::Log::ClearCaptured();
        Engine::Log::StartCapture();
    }
    void TearDown() override {
        Engine::Log::StopCapture();
        TableRegistry::ResetAll();
        Engine::NativeDecryption::Reset();
        Engine::Random::ResetSource();
        Engine::Application::Reset();
    }

    // Writes the built-in table file of a container: {"TableData": [rows]}.
    void WriteTable(const std::string& container, const std::string& rows) {
        WriteText("Data/Table/" + container + ".json", "{\"TableData\":[" + rows + "]}");
    }
    void WriteText(const std::string& relative, const std::string& text) {
        testkit::WriteFile(root_ / "content" / relative, text);
    }
    static std::size_t CapturedCount(std::string_view text) {
        std::size_t n = 0;
        for (const auto& line : Engine::Log::Captured())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }

    testkit::TempDir tmp_{"tables"};
    const std::filesystem::path root_ = tmp_.path();
};

}  // namespace Norvane
