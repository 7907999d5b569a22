// The base of everything a description declares: an ID, and the texts that the localized file gives it.
#pragma once

#include <string>
#include <vector>

namespace guimodel {

// Texts that apply while the SDK reports `key` for the item.
struct CDDConditionalLabel {
  std::wstring key;
  std::wstring label;
  std::wstring tooltip;
};

class CDDGuiItem {
 public:
  explicit CDDGuiItem(std::wstring id) : m_id(std::move(id)) {}
  CDDGuiItem(const CDDGuiItem&) = delete;
  CDDGuiItem& operator=(const CDDGuiItem&) = delete;
  virtual ~CDDGuiItem() = default;

  const std::wstring& Id() const { return m_id; }
  const std::wstring& Label() const { return m_label; }
  const std::wstring& Tooltip() const { return m_tooltip; }
  const std::wstring& HelpTopic() const { return m_helpTopic; }

  // In the order in which their keys were first given.
  const std::vector<CDDConditionalLabel>& ConditionalLabels() const { return m_conditionalLabels; }
  bool HasConditionalLabels() const { return !m_conditionalLabels.empty(); }

  // An empty key sets the plain text, any other key the conditional one.
  void SetLabel(const std::wstring& text, const std::wstring& conditionKey = {});
  void SetTooltip(const std::wstring& text, const std::wstring& conditionKey = {});
  void SetHelpTopic(const std::wstring& text) { m_helpTopic = text; }

 private:
  CDDConditionalLabel& Conditional(const std::wstring& key);

  const std::wstring m_id;  // Indexes hold views of it.
  std::wstring m_label;
  std::wstring m_tooltip;
  std::wstring m_helpTopic;
  std::vector<CDDConditionalLabel> m_conditionalLabels;
};

}  // namespace guimodel
