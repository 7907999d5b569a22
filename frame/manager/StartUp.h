// The one run that turns the empty panes into the user interface of a device, or of a single extern module.
#pragma once

#include "frame/displays/Presenter.h"
#include "frame/manager/HelpCommands.h"

namespace frame {

class StartUp {
 public:
  struct Pieces {
    Session& session;
    Panes& panes;
    CGuiPresentationModel& presentation;
    Presenter& presenter;
    HelpCommands& help;
  };

  StartUp(const Pieces& pieces, const InitSettings& settings) : m_pieces(pieces), m_settings(settings) {}

  // After a failure the panes keep what was done so far.
  HRESULT Run(const std::wstring& directory, HWND progress);

 private:
  void LoadModel(const std::wstring& directory, HWND progress);
  void FillPanes();
  std::wstring OpenStartModule();
  void EndIfClosing() const;

  Pieces m_pieces;
  const InitSettings& m_settings;
  Toggles m_shown;
};

}  // namespace frame
