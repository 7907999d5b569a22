// The buttons that the description puts on a toolbar, after those of the container.
#pragma once

#include <map>
#include <optional>

#include "bars/common/ButtonStrip.h"
#include "dispbase/writing/FunctionGate.h"
#include "interfaces/ModelRows.h"

namespace toolbar {

class DeviceButtons {
 public:
  explicit DeviceButtons(bars::ButtonStrip& strip) : m_strip(strip) {}

  // The new buttons and images take the place of those loaded before. S_FALSE when there are none, or the
  // toolbar refused the last.
  HRESULT Load(IGuiXmlModel* model, HWND target);
  // The strip was created anew, without our buttons and images.
  void Forget();

  void UpdateStates(const dispbase::FunctionGate& gate);
  // False unless the command is that of one of these buttons.
  bool Run(WPARAM command) const;
  // The GUI label of the button's tooltip; empty when it has none.
  std::wstring LabelId(WPARAM command) const;

 private:
  // By command ID. A row that the toolbar refused leaves a gap.
  using Records = std::map<WPARAM, ToolbarItemRow>;

  void RemoveImages();
  HRESULT AddButtons(IGuiXmlModel& model, int position);
  // Returns the number of images in the list, or 0 when the description added none.
  int LoadImages(IGuiXmlModel& model);
  Records UncheckedButtons() const;

  bars::ButtonStrip& m_strip;
  Records m_records;
  HWND m_target = nullptr;
  std::optional<int> m_firstImage;
};

}  // namespace toolbar
