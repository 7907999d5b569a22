// Where the tests find the repository's files, and where they put their own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// A path relative to the root of the repository, made absolute.
std::filesystem::path SourcePath(const std::filesystem::path& relative);

std::string ReadFile(const std::filesystem::path& file);

// A new, empty directory that goes with the object.
class TempDirectory {
 public:
  TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  ~TempDirectory();

  const std::filesystem::path& Path() const { return m_path; }
  // Creates the file, and the directories above it.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

 private:
  std::filesystem::path m_path;
};

}  // namespace test
