// A parameter control that shows its value as a text, in the device's format, and checks it against the
// device's ranges.
#pragma once

#include "dispbase/control/ParameterCtrl.h"
#include "dispbase/value/ValueRanges.h"
#include "platform/com/Bstr.h"

namespace dispbase {

class CRangeDisplayCtrl : public com::Extends<CParameterCtrl, IBaseRange> {
 public:
  using Extends::Extends;

  STDMETHODIMP SetRange(VARIANT ranges) override {
    return GuardAlive([&] {
      m_ranges.SetRange(ranges);
      OnRangesChanged();
    });
  }
  STDMETHODIMP SetFormat(BSTR format) override {
    return GuardAlive([&] {
      Accessor().SetFormat(com::Text(format));
      OnFormatChanged();
    });
  }

 protected:
  virtual void OnRangesChanged() = 0;
  virtual void OnFormatChanged() = 0;

  // For after the accessor has read the data type. A text without a declared size may have any length.
  void SetTypeRanges() {
    const VarType type = Accessor().GetVarType();
    const int bits = Accessor().GetSizeInBits();
    m_ranges = ValueRanges(type);
    m_maxTextLength = bits > 0 ? MaxTextLength(type, bits) : kLongestText;
  }
  const ValueRanges& Ranges() const { return m_ranges; }
  int GetMaxTextLength() const { return m_maxTextLength; }
  bool CheckValueText(const std::wstring& text) const {
    return m_ranges.CheckValueText(text, m_maxTextLength);
  }
  // For a value that the SDK reported. Its text may be none that could be typed, such as "5.0" for an integer
  // or "12 mm", so the value also passes without its format. One that the type cannot hold never passes.
  bool IsInRange(const VARIANT& value) {
    if (value.vt == VT_EMPTY) return true;
    const ValueText shown = Accessor().ValueToText(value);
    return shown.fitsType && (CheckValueText(shown.text) ||
                              CheckValueText(ValueToText(value, Accessor().GetVarType(), {}).text));
  }

 private:
  ValueRanges m_ranges;
  int m_maxTextLength = kLongestText;
};

}  // namespace dispbase
