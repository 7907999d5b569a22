// A real static field, with the real model and the simulated SDK.
#pragma once

#include "interfaces/ProgIds.h"
#include "interfaces/StaticDisplay.h"
#include "platform/com/Bstr.h"
#include "staticdisplay/Resource.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Field.h"

namespace test {

using sim::Fact;

class StaticTest : public DeviceTest {
 protected:
  // Describes a device with a variable of each kind, and these features of its module.
  void DescribeDevice(const std::vector<std::pair<std::string, std::string>>& features = {});
  // Describes the device, unless that was done, and creates the field in place of an earlier one.
  Field& Create(FieldSetup setup);
  HRESULT Connect(FieldSetup setup) { return Create(std::move(setup)).Connect(); }
  void SwitchLanguage(const wchar_t* language);

  std::wstring Label() const { return ui::Text(field->Item(IDC_LABEL)); }
  std::wstring Value() const { return ui::Text(field->Item(IDC_VALUE)); }
  std::wstring Unit() const { return ui::Text(field->Item(IDC_UNIT)); }
  int State() const;
  bool Shows(int item) const { return IsWindowVisible(field->Item(item)); }
  RECT Rect(int item) const { return ui::RectInParent(field->Item(item)); }
  // Label, value, unit and height.
  std::array<long, 4> Dimension() const;
  // Whether the item, once painted, has a pixel of that colour.
  bool Paints(int item, COLORREF color) const;
  // Rests the cursor on the item until a tip shows, gives its text, and leaves until it is gone.
  std::wstring Hover(int item);

  std::optional<Field> field;
};

}  // namespace test
