/*
 * Makes a uniquely named folder under the system's temporary path and removes it, with all it
 * holds, on destruction. Copying is deleted, since two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cs {

/// A new, empty folder that goes with the test.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "countersteer-test-XXXXXX";
        // `mkdtemp` replaces the six X's in place, so `name` is the real path only after this
        // call.
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category());
        path_ = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& file, const std::string& contents) const {
        std::ofstream(path_ / file, std::ios::binary) << contents;
        return path_ / file;
    }

    // A file that cannot be opened reads as "", just like an empty one.
    std::string read(const std::string& file) const {
        return (std::ostringstream() << std::ifstream(path_ / file, std::ios::binary).rdbuf()).str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace cs
