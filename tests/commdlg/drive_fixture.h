// A fresh layer context whose only drives are D: and E:, over temporary
// folders, with D:\ current.
#pragma once

#include "win16/core/context.h"
#include "win16/kernel.h"
#include "win16/layer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

class DriveFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        win16::Context::instance().reset();
        m_d = makeTemp();
        m_e = makeTemp();
        win16::clearDrives();
        ASSERT_TRUE(win16::setDrive('D', m_d.string()));
        ASSERT_TRUE(win16::setDrive('E', m_e.string()));
        ASSERT_EQ(_chdrive(4), 0);
    }

    void TearDown() override
    {
        win16::Context::instance().reset();
        for (const fs::path& root : {m_d, m_e}) {
            std::error_code ignored;
            fs::permissions(root, fs::perms::all, fs::perm_options::add, ignored);
            fs::remove_all(root, ignored);
        }
    }

    static fs::path makeTemp()
    {
        std::string pattern = (fs::temp_directory_path() / "commdlg-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    // `relative` under D: ("models/a.tmf"); a trailing slash makes a folder.
    void makeD(const std::string& relative) const { make(m_d, relative); }
    void makeE(const std::string& relative) const { make(m_e, relative); }

    static void make(const fs::path& root, const std::string& relative)
    {
        fs::path path = root / relative;
        if (relative.ends_with('/')) {
            fs::create_directories(path);
            return;
        }
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    static std::string currentDirectory()
    {
        char buffer[144];
        return _getcwd(buffer, sizeof buffer) ? buffer : "";
    }

    fs::path m_d;
    fs::path m_e;
};
