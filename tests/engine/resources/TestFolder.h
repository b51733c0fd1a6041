// A fresh folder under the system's temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace engine::test {

class TestFolder {
public:
    TestFolder() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() / ("wuxia-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }
    // Writes `bytes` to a file under the folder, making its folders.
    std::string write(std::string_view name, std::string_view bytes) const {
        auto file = m_path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

private:
    std::filesystem::path m_path;
};

}  // namespace engine::test
