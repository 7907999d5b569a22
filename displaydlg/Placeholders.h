// The rows of a display whose variable is known only at run time. Such a row gets its variable's name from
// the menu-item report, then the variable's type from the SDK, and with the next build its field.
#pragma once

#include <memory>
#include <vector>

#include "dispbase/menu/MenuMatcher.h"
#include "dispbase/observer/CallbackObserver.h"
#include "displaydlg/DisplayContext.h"
#include "interfaces/ModelRows.h"

namespace displaydlg {

struct VariableRowRecord {
  size_t row = 0;  // of the display
  bool placeholder = false;
  std::wstring id;
  VarType type = TYPE_UNKNOWN;  // of a resolved placeholder, once the SDK has told it
  std::unique_ptr<dispbase::CallbackObserver> typeObserver;
};

class Placeholders {
 public:
  explicit Placeholders(const DisplayContext& context) : m_context(context) {}

  // For the first build. ReadMenu throws when the model fails.
  void ReadMenu();
  void ReadRows(std::span<const DisplayItemRow> rows);

  bool Any() const;
  // Null unless that row of the display is a placeholder.
  const VariableRowRecord* OfRow(size_t row) const;

  void Resolve(const VARIANT& report);
  // `index` counts the variable rows. True when the type is new, so that the display has to be built again.
  bool SetType(long sdkType, long index);
  void Clear();
  // Ends the observers of the variable types, but keeps the rows.
  void StopObservingTypes();

 private:
  struct MenuItemRecord {
    bool belongsToDisplay = false;
    std::optional<size_t> linkedRow;  // among the variable rows
  };

  void AttachTypeObserver(size_t index, const std::wstring& id);

  const DisplayContext& m_context;
  // The variable entries of the menu, side by side.
  std::vector<dispbase::MenuEntryMatch> m_entries;
  std::vector<MenuItemRecord> m_menuItems;
  std::vector<VariableRowRecord> m_rows;
};

}  // namespace displaydlg
