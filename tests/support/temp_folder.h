// temp_folder.h: a fresh host folder for one test, removed with everything in it afterwards.
// Tests build small trees in it (files, folders, links) and map DOS drives onto them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace testsupport {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "korivan-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        if (test != nullptr) name += std::string("-") + test->name();
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view relative) const { return m_path / relative; }

    // Writes a file (creating its folders) and answers its path.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const {
        std::filesystem::path file = m_path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    std::filesystem::path MakeFolder(std::string_view relative) const {
        std::filesystem::path folder = m_path / relative;
        std::filesystem::create_directories(folder);
        return folder;
    }
    // A symbolic link at relative pointing to target (absolute, or relative to the link's folder).
    void Link(std::string_view relative, const std::filesystem::path& target) const {
        std::filesystem::path link = m_path / relative;
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(target, link);
    }

private:
    std::filesystem::path m_path;
};

}  // namespace testsupport
