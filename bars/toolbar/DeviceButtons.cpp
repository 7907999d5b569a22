/*
 * Turns the rows of a model into toolbar buttons and later answers for them by command ID. Load
 * removes the former buttons and images, inserts the new buttons where the old ones stood, and
 * numbers them upwards from WM_KX_TOOLBAR_COMMAND. m_records maps each ID to its row and serves
 * UpdateStates, Run and LabelId; separators and refused buttons are not in it. m_firstImage marks
 * where these images begin in the list shared with the container.
 */
#include "bars/toolbar/DeviceButtons.h"

#include "bars/common/PostedCommand.h"
#include "bars/toolbar/ButtonImages.h"
#include "interfaces/Messages.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"

namespace toolbar {
namespace {

// Marks our buttons in the strip; a separator has no command by which it could be found.
constexpr DWORD_PTR kDeviceButton = 1;

std::optional<TBBUTTON> ButtonFor(const ToolbarItemRow& row, int image, int command) {
  switch (row.type) {
    case kTOOLBAR_BUTTON: return bars::MakeButton(image, command, TBSTATE_ENABLED, TBSTYLE_BUTTON);
    case kTOOLBAR_CHECK:
      return bars::MakeButton(0, command, TBSTATE_ENABLED | TBSTATE_CHECKED, TBSTYLE_CHECK);
    case kTOOLBAR_SEP: return bars::MakeSeparator();
    default: return std::nullopt;
  }
}

}  // namespace

HRESULT DeviceButtons::Load(IGuiXmlModel* model, HWND target) {
  // Read first, while the records and the buttons in the strip still exist; after the removal
  // their states could not be asked for.
  const Records unchecked = UncheckedButtons();
  m_records.clear();
  const int position = m_strip.RemoveMarked(kDeviceButton);
  RemoveImages();
  m_target = target;
  const HRESULT result = model ? AddButtons(*model, position) : S_FALSE;

  // The frame loads the toolbar again for each language and module; what the user switched off stays off.
  for (const auto& [command, row] : unchecked) {
    // The ID alone is not enough, since IDs follow the order of the rows: after a reload the same
    // number can belong to another row, which must not be unchecked.
    const auto now = m_records.find(command);
    if (now != m_records.end() && now->second.id == row.id) m_strip.Check(static_cast<int>(command), false);
  }
  return result;
}

void DeviceButtons::Forget() {
  m_records.clear();
  m_firstImage.reset();
}

DeviceButtons::Records DeviceButtons::UncheckedButtons() const {
  Records unchecked = m_records;
  std::erase_if(unchecked, [&](const auto& record) {
    return m_strip.State(static_cast<int>(record.first)).value_or(0) & TBSTATE_CHECKED;
  });
  return unchecked;
}

void DeviceButtons::RemoveImages() {
  if (!m_strip.Images()) return;
  // Cuts the list back to the images that were there before ours. With 10 from the container and 5
  // of ours, the count drops from 15 to 10, and 10 is noted again as the start.
  if (m_firstImage) ImageList_SetImageCount(m_strip.Images(), *m_firstImage);
  m_firstImage = ImageList_GetImageCount(m_strip.Images());
}

int DeviceButtons::LoadImages(IGuiXmlModel& model) {
  com::Bstr path;
  if (model.GetToolbarIconsList(path.Put()) != S_OK || !m_strip.Images()) return 0;
  AddImages(m_strip.Images(), ui::LoadStrip(path.Text()));
  return ImageList_GetImageCount(m_strip.Images());
}

HRESULT DeviceButtons::AddButtons(IGuiXmlModel& model, int position) {
  const int imageCount = LoadImages(model);
  com::Variant table;
  HRESULT result = com::Check(model.GetToolbarItems(table.Put()));
  int command = WM_KX_TOOLBAR_COMMAND;
  for (const ToolbarItemRow& row :
       com::ReadTable<ToolbarItemRow>(table).value_or(std::vector<ToolbarItemRow>())) {
    // A row counts its images from our first one: with m_firstImage 10, bitmapIndex 3 means image
    // 13. An index outside the list falls back to image 0. The wider type keeps the sum from
    // overflowing.
    const long long image = static_cast<long long>(m_firstImage.value_or(0)) + row.bitmapIndex;
    auto button = ButtonFor(row, image >= 0 && image < imageCount ? static_cast<int>(image) : 0, command);
    if (!button) continue;
    button->dwData = kDeviceButton;
    const bool added = m_strip.Insert(position, *button);
    result = added ? S_OK : S_FALSE;
    if (added) ++position;
    if (row.type == kTOOLBAR_SEP) continue;
    if (added) m_records[command] = row;
    // A refused button still uses up its ID, while separators and rows of unknown type take none:
    // button, separator, check get offsets 0, none and 1.
    ++command;
  }
  return result;
}

void DeviceButtons::UpdateStates(const dispbase::FunctionGate& gate) {
  for (const auto& [command, row] : m_records) {
    if (!dispbase::IsFunction(row.action)) continue;
    m_strip.Enable(static_cast<int>(command), dispbase::IsFunctionEnabled(gate, row.action, row.parameter));
  }
}

bool DeviceButtons::Run(WPARAM command) const {
  const auto record = m_records.find(command);
  if (record == m_records.end()) return false;
  const ToolbarItemRow& row = record->second;
  // A module button is named after its module; its parameter is not used.
  if (row.action == kMODULE) bars::PostCommand(m_target, WM_DISPLAYMODULE, row.id);
  if (dispbase::IsFunction(row.action)) bars::PostCommand(m_target, WM_CALLFUNCTION, row.parameter);
  return true;
}

std::wstring DeviceButtons::LabelId(WPARAM command) const {
  const auto record = m_records.find(command);
  if (record == m_records.end() || record->second.type != kTOOLBAR_BUTTON) return {};
  return record->second.label.empty() ? record->second.id : record->second.label;
}

}  // namespace toolbar
