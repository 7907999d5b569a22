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

// Makes `path` the current directory while the object lives, so that a path from the root of a drive is read
// on that path's drive.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& path) { std::filesystem::current_path(path); }
  CurrentDirectory(const CurrentDirectory&) = delete;
  ~CurrentDirectory() { std::filesystem::current_path(m_previous); }

 private:
  std::filesystem::path m_previous = std::filesystem::current_path();
};

}  // namespace test
