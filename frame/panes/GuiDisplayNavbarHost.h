// The bar below the display area: a logo, the five navigation buttons, the display's label and Close.
#pragma once

#include <map>

#include "dispbase/image/TransparentImage.h"
#include "frame/Session.h"
#include "frame/panes/Toolbar.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Handles.h"

namespace frame {

// The display to which each navigation command leads. A command that leads nowhere is missing.
using NavigationTargets = std::map<UINT, std::wstring>;

class CGuiDisplayNavbarHost : public ui::Dialog {
 public:
  explicit CGuiDisplayNavbarHost(const Session& session);
  void Close();

  // Shows the pieces that the module asks for.
  void ApplyNavbarFeatures(const std::wstring& moduleId);
  // Takes the tooltips and the text of Close from the model, in its present language.
  void UpdateTexts();
  void SetLabelText(const std::wstring& text);
  void EnableButtons(const NavigationTargets& targets);
  int GetNeededHeight() const;

 private:
  void OnInitDialog() override;
  ui::Result OnMessage(const ui::Message& message) override;
  void LoadLogo(const std::wstring& file);
  void LayOut();
  void RequestClose();

  const Session& m_session;
  Toolbar m_toolbar;
  CTransparentImage m_logo;
  ui::Font m_font;
  std::wstring m_logoFile;
  std::optional<SIZE> m_logoSize;  // nothing while no logo is shown
  bool m_toolbarShown = true;
  bool m_closeShown = false;
};

}  // namespace frame
