#include "tests/system/WriteOracle.h"

#include <gmock/gmock.h>
#include <windowsx.h>

#include "interfaces/ProgIds.h"
#include "tests/common/Desktop.h"

namespace system_test {
namespace {

constexpr int kLabelId = 201;
constexpr RECT kRow = {0, 0, 300, 30};

// An edit field as the oracle sees it: a host named after the control, a label, and the text typed.
class TypedField {
 public:
  explicit TypedField(const wchar_t* typed, bool modified = true) {
    m_host.Create(
        {.className = L"Static", .parent = m_top.Handle(), .rect = kRow, .text = progid::kEditDisplay});
    m_field.Create({.className = L"Static", .parent = m_host.Handle(), .rect = kRow});
    m_label.Create({.className = L"Static",
                    .parent = m_field.Handle(),
                    .rect = {0, 0, 100, 20},
                    .text = L"Damping:",
                    .id = kLabelId});
    m_edit.Create(
        {.className = L"Edit", .parent = m_field.Handle(), .rect = {100, 0, 200, 20}, .text = typed});
    Edit_SetModify(m_edit.Handle(), modified);
  }

  HWND Input() const { return m_edit.Handle(); }

 private:
  test::TopWindow m_top;
  ui::Window m_host, m_field, m_label, m_edit;
};

const wchar_t kTexts[] = L"<ID NAME=\"Damping\"><LABEL>Damping</LABEL></ID>";

sim::Call Write(double value) {
  return {.operation = "ProcessItem", .item = L"Damping", .value = com::Variant(value)};
}

// The field reads a typed number by the user's rule, which takes the blank before the separator out.
TEST(WriteOracle, ReadsATypedNumberAsTheFieldDoes) {
  const struct {
    const wchar_t* typed;
    double written;
    bool allowed;
  } kCases[] = {{L"2 .000", 2, true}, {L" 3.5 ", 3.5, true}, {L"2 .000", 3, false}, {L"1e", 1, false}};
  for (const auto& [typed, written, allowed] : kCases) {
    const TypedField field(typed);
    WriteOracle oracle(kTexts, true);
    oracle.OnKey(field.Input(), VK_RETURN);
    EXPECT_EQ(oracle.Object(Write(written)).has_value(), !allowed) << testing::PrintToString(typed);
  }
}

// Enter on a text that was not changed writes the device's value, whose trailing blanks the field does not
// show.
TEST(WriteOracle, TakesAnUnchangedTextWithTheBlanksThatAreNotShown) {
  const struct {
    const wchar_t* shown;
    bool modified;
    const wchar_t* written;
    bool allowed;
  } kCases[] = {{L"TAG-7", false, L"TAG-7  ", true},
                {L"", false, L" ", true},
                {L"TAG-7", true, L"TAG-7  ", false},
                {L"TAG-7", false, L" TAG-7", false}};
  for (const auto& [shown, modified, written, allowed] : kCases) {
    const TypedField field(shown, modified);
    WriteOracle oracle(kTexts, true);
    oracle.OnKey(field.Input(), VK_RETURN);
    const sim::Call call{.operation = "ProcessItem", .item = L"Damping", .value = com::Variant(written)};
    EXPECT_EQ(oracle.Object(call).has_value(), !allowed) << testing::PrintToString(written);
  }
}

// Check boxes write the device's value with only the bits that they show replaced.
TEST(WriteOracle, TakesTheBitsThatNoBoxShowsAsTheDevices) {
  test::TopWindow top;
  ui::Window host, field, label, agitator, foam;
  host.Create({.className = L"Static", .parent = top.Handle(), .rect = kRow, .text = progid::kEnumDisplay});
  field.Create({.className = L"Static", .parent = host.Handle(), .rect = kRow});
  label.Create({.className = L"Static",
                .parent = field.Handle(),
                .rect = {0, 0, 100, 20},
                .text = L"Conditions:",
                .id = kLabelId});
  agitator.Create({.className = L"Button",
                   .parent = field.Handle(),
                   .style = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                   .rect = {100, 0, 200, 20},
                   .text = L"Agitator"});
  foam.Create({.className = L"Button",
               .parent = field.Handle(),
               .style = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
               .rect = {200, 0, 300, 20},
               .text = L"Foam"});
  Button_SetCheck(agitator.Handle(), BST_CHECKED);
  const wchar_t texts[] =
      L"<ID NAME=\"Cond\"><LABEL>Conditions</LABEL><ENUM ID=\"1\">Agitator</ENUM><ENUM ID=\"2\">Foam</ENUM>"
      L"<ENUM ID=\"4\">Hidden</ENUM></ID>";
  // A box that the user has left alone may also write what the device has now, which the boxes do not show
  // yet.
  const struct {
    long written;
    std::optional<long> device;
    bool allowed;
  } kCases[] = {{1, {}, true}, {5, {}, true}, {3, {}, false}, {4, {}, false},
                {3, 2, true},  {2, 2, true},  {0, 0, true},   {6, 3, false}};
  for (const auto& [written, device, allowed] : kCases) {
    WriteOracle oracle(texts, true);
    oracle.OnKey(agitator.Handle(), VK_RETURN);
    const sim::Call call{.operation = "ProcessItem", .item = L"Cond", .value = com::Variant(written)};
    const auto now = device ? std::optional(com::Variant(*device)) : std::nullopt;
    EXPECT_EQ(oracle.Object(call, now).has_value(), !allowed) << written;
  }
}

}  // namespace
}  // namespace system_test
