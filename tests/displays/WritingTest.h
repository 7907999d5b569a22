// The fixture of the controls that write: one field for the variable "V", and another window for the focus.
#pragma once

#include "interfaces/Messages.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Field.h"

namespace test {

using Calls = std::vector<std::string>;

inline const std::string kBegin = "BeginItem Menu/V";
inline const std::string kEnd = "EndItem Menu/V";
inline std::string Process(const std::string& value) { return "ProcessItem Menu/V " + value; }

inline std::string Feature(const std::string& name, const std::string& value) {
  return MainModule("<FEATURES><FEATURE NAME='" + name + "' VALUE='" + value + "'/></FEATURES>");
}

class WritingTest : public DeviceTest {
 protected:
  static constexpr int kLabel = 201, kIcon = 204, kReadOnly = 207;
  // The state that the SDK reports, and those of an input.
  static constexpr int kGood = 4, kNotStarted = 1, kError = 15, kConfirmed = 16, kModified = 17;

  void Open(const wchar_t* progId, FieldSetup setup) {
    Close();
    setup.id = L"V";
    sdk->Set(L"V", sim::Fact::Status, kGood);
    field.emplace(*this, progId, std::move(setup));
    elsewhere.Create(
        {.className = L"Edit", .parent = field->top.Handle(), .rect = ui::RectAt(10, 400, 90, 20)});
    filter.emplace(field->host);
    MoveMouse(elsewhere.Handle(), {5, 5});
    EXPECT_EQ(field->Connect(), S_OK);
    Leave();
    sdk->journal.TakeCalls();
  }
  void Close() {
    filter.reset();
    field.reset();
  }

  void Leave() const { SetFocus(elsewhere.Handle()); }
  void SetHandling(long bits) { (*field)->SetHandlingType(com::Variant(bits)); }
  void AnswerLater(sim::Outcome outcome = sim::Outcome::Success) {
    sdk->replies.timing = sim::Timing::Later;
    sdk->processing.outcome = outcome;
  }

  // BeginItem, ProcessItem and EndItem since the last call.
  Calls ItemCalls() { return sdk->journal.TakeCalls({"BeginItem", "ProcessItem", "EndItem"}); }
  int State() const { return std::stoi(ui::Text(field->Item(kIcon)).substr(std::size("state(") - 1)); }
  bool FrameGot(UINT id, LPARAM lParam) const {
    for (const ui::Message& message : field->top.received) {
      if (message.id == id && message.lParam == lParam) return true;
    }
    return false;
  }
  // The text of the tooltip that is showing.
  static std::wstring Tip() {
    for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, L"tooltips_class32", nullptr));) {
      if (IsWindowVisible(tip)) return ui::Text(tip);
    }
    return L"";
  }

  std::optional<Field> field;
  ui::Window elsewhere;
  std::optional<MessageFilter> filter;
};

}  // namespace test
