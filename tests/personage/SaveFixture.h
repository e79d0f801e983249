// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scratch folder per test and small helpers to read and forge save files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Personage.h"

// Gives each test its own empty folder under the system temp directory, plus static helpers that
// read, write and patch raw save bytes.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::temp_directory_path() /
                 ("rw_personage_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::wstring Folder() const { return m_root.wstring(); }
    std::filesystem::path File(const std::string& relative) const { return m_root / relative; }
    std::wstring SavePath(const std::wstring& name) const { return CPersonage::SaveFilePath(name, Folder()); }

    static std::string ReadAll(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        // A file that cannot be opened yields an empty string, not an error.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    template <class T> static T At(const std::string& bytes, size_t offset) {
        T v{};
        // memcpy reads an unaligned value without breaking aliasing rules. Neither At nor Put
        // checks bounds, so the caller must keep offset + sizeof(T) within the bytes.
        std::memcpy(&v, bytes.data() + offset, sizeof v);
        return v;
    }
    template <class T> static void Put(std::string& bytes, size_t offset, T v) { std::memcpy(bytes.data() + offset, &v, sizeof v); }

    std::filesystem::path m_root;
};
