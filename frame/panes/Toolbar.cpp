#include "frame/panes/Toolbar.h"

#include "frame/Resources.h"
#include "frame/panes/PaneHost.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"

namespace frame {
namespace {

constexpr int kImageSize = 16;
constexpr int kImageListGrowth = 8;
// Wide enough for any row of buttons, until the owner lays it out.
constexpr RECT kFirstRect = {0, 0, 3000, 31};

}  // namespace

void Toolbar::Create(HWND parent) { HostedControl::Create(parent, progid::kToolbar, kFirstRect); }

void Toolbar::Fill(UINT bitmapId, std::span<const ToolbarButton> buttons, HWND handler) {
  const auto control = Get();
  if (!control || FAILED(control->LoadImageList(ResourceInstance(), bitmapId, kImageSize, kImageSize,
                                                kImageListGrowth, BITMAP_KEY_COLOR))) {
    return;
  }
  for (const ToolbarButton& button : buttons) {
    if (FAILED(Add(button, button.command ? handler : nullptr))) return;
  }
  control->EnableTooltips(ResourceInstance());
}

HRESULT Toolbar::Add(const ToolbarButton& button, HWND handler) {
  const auto control = Get();
  return control ? control->AddButton(button.image, button.command, com::Bstr(button.labelId),
                                      ui::ToLong(handler), button.state, button.style)
                 : S_FALSE;
}

void Toolbar::Enable(UINT command, bool enabled) {
  if (const auto control = Get()) control->EnableButton(command, enabled);
}

void Toolbar::Check(UINT command, bool checked) {
  if (const auto control = Get()) control->CheckButton(command, checked);
}

int Toolbar::Width() const {
  long width = 0, height = 0;
  if (const auto control = Get()) control->GetMaxSize(&width, &height);
  return width;
}

}  // namespace frame
