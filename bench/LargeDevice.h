// A generated device of any size, valid against our schemas: ten variables to a menu and its display, every
// fifth of them an enumeration, and label and tooltip in three languages.
#pragma once

#include <filesystem>

#include "tests/common/Files.h"

namespace bench {

// Its one module is "Main"; the items are "Variable0", "Menu0", "Display0" and so on.
class LargeDevice {
 public:
  static constexpr int kVariablesPerDisplay = 10;

  explicit LargeDevice(int variables);

  // With a closing separator. It holds vortil.xml and vortilloc.xml.
  std::filesystem::path Directory() const { return m_directory.Path() / ""; }

  // Reads both files as the model must, validating, and no more: the floor of a start. Throws for an error.
  // Between Xerces' initialization and termination.
  void ParseBare() const;

 private:
  test::TempDirectory m_directory;
};

}  // namespace bench
