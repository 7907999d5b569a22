// The fixture of the model's tests: the registered server, reading files that the test writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interfaces/ProgIds.h"
#include "platform/com/Ptr.h"
#include "tests/common/Description.h"
#include "tests/common/Files.h"
#include "tests/common/MessageBoxSpy.h"
#include "tests/guimodel/Ask.h"

// The answer of the fixture's model, with the device directory shortened to "~/".
#define ASK(method, ...) Shorten(Ask(*m_model, &IGuiXmlModel::method __VA_OPT__(, ) __VA_ARGS__))

namespace guimodel_test {

using test::Description, test::English, test::Labelled, test::LocalizedFile, test::MainModule;

class ModelTest : public testing::Test {
 protected:
  ModelTest();

  // `name` is relative to the device directory.
  void Write(const std::filesystem::path& name, const std::string& content);

  // Has a new model read "device.xml" and "texts.xml".
  HRESULT Initialize(long functionId = 1, const wchar_t* language = L"en", HWND progress = nullptr);

  // Writes both files and expects them to be read.
  void Load(const std::string& description, const std::string& languages = "", long functionId = 1);

  // The message boxes shown since the last call, each as "[caption: text]".
  std::string TakeBoxes();

  std::string Shorten(std::string answer) const;

  test::TempDirectory m_root;
  std::filesystem::path m_directory = m_root.Path() / "device" / "";
  test::MessageBoxSpy m_boxes;
  com::Ptr<IGuiXmlModel> m_model = com::Create<IGuiXmlModel>(progid::kModel);
};

}  // namespace guimodel_test
