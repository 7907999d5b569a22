// Builds the fields of a display from the model, and observes the display's menu.
#pragma once

#include "displaydlg/Placeholders.h"
#include "displaydlg/fields/FieldList.h"
#include "interfaces/ControlType.h"

namespace displaydlg {

class DisplayBuilder {
 public:
  DisplayBuilder(DisplayContext& context, FieldList& fields, Placeholders& placeholders)
      : m_context(context), m_fields(fields), m_placeholders(placeholders) {}

  // Until the first build has run to its end, the links may still be set.
  bool IsFirstBuild() const { return m_firstBuild; }

  // Replaces all fields, and switches their observers on. It fails when the last row does, or there is
  // nothing to show; it throws when the model fails. It gives up between two rows once `cancelled` is set.
  HRESULT Build(const bool& cancelled);
  void StopObservingMenu();

 private:
  void ReadFeatures();
  void ObserveMenu();
  HRESULT BuildFields(const bool& cancelled);
  HRESULT BuildRow(IKXTypeConverter& converter, DisplayItemRow row, const VariableRowRecord* placeholder);
  void ReportProgress(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  DisplayContext& m_context;
  FieldList& m_fields;
  Placeholders& m_placeholders;
  dispbase::CallbackObserver m_menuObserver{dispbase::ObserverKind::MenuItems};
  bool m_firstBuild = true;
};

}  // namespace displaydlg
