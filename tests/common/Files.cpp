#include "tests/common/Files.h"

#include <fstream>

#include "platform/com/Module.h"

namespace test {

std::filesystem::path SourcePath(const std::filesystem::path& relative) {
  // The programs are in build/PRESET/bin.
  const std::filesystem::path bin = std::filesystem::path(com::ThisModulePath()).parent_path();
  return (bin / "../../.." / relative).lexically_normal().make_preferred();
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TempDirectory::TempDirectory() {
  static int count = 0;
  const std::string name = "test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
  m_path = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempDirectory::Write(const std::filesystem::path& name, std::string_view bytes) const {
  const std::filesystem::path file = (m_path / name).make_preferred();
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace test
