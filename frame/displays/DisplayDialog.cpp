/*
 * Hosts the control that draws one display, and composes the label for it. Build creates the
 * control, reads label and type from the model, passes on the session's state and then initializes
 * it; ApplyRestrictions follows once Build has succeeded. The session is held by reference, so
 * each call passes its current values, while the request is a copy.
 */
#include "frame/displays/DisplayDialog.h"

#include "dispbase/model/ModelQueries.h"
#include "frame/rules/DisplayLabel.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"

namespace frame {

DisplayDialog::DisplayDialog(const Session& session, const DisplayRequest& request)
    : m_session(session), m_request(request) {}

bool DisplayDialog::Build(HWND parent, long style) {
  m_control.Create(parent, progid::kDisplayDialog, {}, WS_CHILD);
  const auto dialog = Control();
  if (!dialog) return false;
  // Has to precede Initialize, which is given the m_type that is read here.
  ReadDisplayInfo();
  com::Check(dialog->OnConnectionStatusChange(com::Bstr(m_session.busId), m_session.status));
  com::Check(dialog->SetFunctionID(m_session.functionId));
  com::Check(dialog->SetDTMWriteHandling(m_session.writable));
  com::Check(dialog->SetGenericDtmGuiPtr(m_session.frame));
  com::Check(dialog->Initialize(com::Bstr(m_request.key.moduleId), com::Bstr(m_request.menuId),
                                com::Bstr(m_request.key.displayId), m_session.model.Get(),
                                m_session.manager.Get(), m_session.processing.Get(), m_request.menu.Get(),
                                ui::ToLong(m_session.commandWindow), 0, m_session.channel, m_type));
  com::Check(dialog->SetDisplayStyle(style));
  return true;
}

// Needs a live control, so it may follow only a Build that answered true. Only Lock::All reaches a
// display here; under a lesser lock its fields stay usable.
void DisplayDialog::ApplyRestrictions() {
  const auto dialog = Control();
  dialog->SetDTMWriteHandling(m_session.writable);
  if (m_session.lock == Lock::All) dialog->LockGUI();
}

// Can be repeated, as the destructor does: without a control only the window's destruction is
// asked for.
void DisplayDialog::Disconnect() {
  if (const auto dialog = Control()) dialog->Disconnect();
  m_control.Destroy();
}

// The label is read again even without a control, so Label() follows the language in any case.
void DisplayDialog::OnLanguageIDChange() {
  ReadDisplayInfo();
  if (const auto dialog = Control()) dialog->OnLanguageIDChange(m_session.model.Get());
}

void DisplayDialog::ReadDisplayInfo() {
  const std::wstring& moduleId = m_request.key.moduleId;
  const std::wstring divider =
      dispbase::ModuleFeature(m_session.model.Get(), moduleId, L"SetHorizontalNavigationPathDivider");
  std::vector<std::wstring> labels;
  auto read = [&](const std::wstring& id) {
    com::Bstr label, validityId;
    com::Check(m_session.model->GetDisplayInfo(com::Bstr(moduleId), com::Bstr(id), label.Put(), &m_type,
                                               validityId.Put()));
    labels.push_back(label.Text());
  };
  // Without a divider the label is made from the display's own text alone. With one, ancestors A,
  // an empty ID and B above display C give the labels of A, B, C, in this order.
  if (!divider.empty()) {
    for (const std::wstring& ancestor : m_request.ancestors) {
      if (!ancestor.empty()) read(ancestor);
    }
  }
  // Must be the last read: each one overwrites m_type, and the type that remains has to be the
  // display's, not an ancestor's.
  read(m_request.key.displayId);
  m_label = ComposeDisplayLabel(labels, divider);
}

}  // namespace frame
