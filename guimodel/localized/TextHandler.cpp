#include "guimodel/localized/TextHandler.h"

#include <algorithm>
#include <cwchar>
#include <string_view>
#include <vector>
#include <xercesc/sax2/Attributes.hpp>

#include "guimodel/xml/AttributeText.h"

namespace guimodel {
namespace {

constexpr Keyword<TextKind> kTextElements[] = {
    {L"LABEL", TextKind::Label},
    {L"TOOLTIP", TextKind::Tooltip},
    {L"HELPTOPIC", TextKind::HelpTopic},
    {L"ENUM", TextKind::Enumeration},
};

constexpr Keyword<AnchorType> kAnchors[] = {
    {L"NO", kNO}, {L"EQTOID", kEQTOID}, {L"EQTOHELPTOPIC", kEQTOHELPTOPIC}};

std::wstring Value(const xercesc::Attributes& attributes, const XMLCh* name) {
  const XMLCh* value = attributes.getValue(name);
  return value ? value : L"";
}

void ReadHelpFile(const xercesc::Attributes& attributes, HelpFile& help) {
  help.file = Value(attributes, L"FREF");
  help.anchor = FindKeyword(kAnchors, Value(attributes, L"ANCHORS")).value_or(help.anchor);
}

// A line break and the blanks around it are the file's layout; blanks without a line break belong to the
// text. So the lines at either end that hold nothing but blanks go, and every other line loses its
// indentation and its trailing blanks where they touch a line break.
std::wstring WithoutLayout(std::wstring_view text) {
  constexpr wchar_t kBlanks[] = L" \t\r";
  if (text.find(L'\n') == std::wstring_view::npos) return std::wstring(text);

  std::vector<std::wstring_view> lines;
  for (size_t start = 0;;) {
    const size_t end = std::min(text.find(L'\n', start), text.size());
    std::wstring_view line = text.substr(start, end - start);
    if (start > 0) line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    if (end < text.size()) line.remove_suffix(line.size() - (line.find_last_not_of(kBlanks) + 1));
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  const auto first = std::ranges::find_if(lines, [](std::wstring_view line) { return !line.empty(); });
  const auto last = std::find_if(lines.rbegin(), std::make_reverse_iterator(first),
                                 [](std::wstring_view line) { return !line.empty(); });
  std::wstring kept;
  for (auto line = first; line != last.base(); ++line) {
    if (line != first) kept += L'\n';
    kept += *line;
  }
  return kept;
}

}  // namespace

void TextHandler::startDTD(const XMLCh*, const XMLCh*, const XMLCh* systemId) {
  m_sandbox.ExpectDtd(systemId);
}

void TextHandler::startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh*,
                               const xercesc::Attributes& attributes) {
  // The parser keeps nothing of what it hands over, so an exploding entity would not show in its memory.
  for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
    m_sandbox.Heap().Charge(std::wcslen(attributes.getValue(i)) * sizeof(XMLCh));
  }

  const std::wstring_view space = uri ? uri : L"";
  if (!m_namespace) m_namespace = space;
  if (m_foreignDepth > 0 || *m_namespace != space) {
    ++m_foreignDepth;
    return;
  }
  const std::wstring_view name = localName;
  if (m_languageActive) {
    if (m_scope != Scope::UnknownModule) StartInLanguage(name, attributes);
  } else if (name == L"LANG") {
    m_languageActive = Value(attributes, L"DEFAULT") == L"1" || Value(attributes, L"ID") == m_language;
  }
}

void TextHandler::StartInLanguage(std::wstring_view name, const xercesc::Attributes& attributes) {
  if (name == L"SCOPE") EnterScope(Value(attributes, L"ID"));
  if (name == L"ID") m_targets = FindTargets(Value(attributes, L"NAME"));
  if (name == L"HELPFILE") ReadHelpFile(attributes, m_store.deviceHelp);
  if (name == L"UIHELPFILE") ReadHelpFile(attributes, m_store.interfaceHelp);
  if (const auto kind = FindKeyword(kTextElements, name)) {
    m_text = {
        *kind, Value(attributes, L"DDSTRING"), Value(attributes, L"ID"), Value(attributes, L"LEGEND"), {}};
  }
}

void TextHandler::characters(const XMLCh* characters, XMLSize_t length) {
  m_sandbox.Heap().Charge(length * sizeof(XMLCh));
  if (m_text && m_foreignDepth == 0) m_text->characters.append(characters, length);
}

void TextHandler::endElement(const XMLCh*, const XMLCh* localName, const XMLCh*) {
  if (m_foreignDepth > 0) {
    --m_foreignDepth;
    return;
  }
  if (!m_languageActive) return;
  const std::wstring_view name = localName;
  if (m_text && FindKeyword(kTextElements, name)) {
    m_text->characters = WithoutLayout(m_text->characters);
    for (CDDGuiItem* target : m_targets) Apply(*m_text, *target);
    m_text.reset();
  }
  if (name == L"ID") m_targets.clear();
  if (name == L"SCOPE" || name == L"LANG") LeaveScope();
  if (name == L"LANG") m_languageActive = false;
}

void TextHandler::EnterScope(const std::wstring& id) {
  m_scope = Scope::Items;
  if (id == L"GLOBAL") {
    m_registry = &m_store.allItems;
  } else if (id == L"SDKSTDGUI") {
    m_scope = Scope::GuiLabels;
  } else if (const CDDModule* module = m_store.modules.First(id)) {
    m_registry = &module->registry;
  } else {
    m_scope = Scope::UnknownModule;
  }
}

void TextHandler::LeaveScope() {
  m_scope = Scope::None;
  m_targets.clear();
}

std::vector<CDDGuiItem*> TextHandler::FindTargets(const std::wstring& id) {
  if (m_scope == Scope::None || id.empty()) return {};
  if (m_scope == Scope::GuiLabels) {
    CDDGuiItem* label = m_store.guiLabels.First(id);
    return {label ? label : &m_store.guiLabels.Add(id)};
  }
  if (CDDGuiItem* item = m_registry->Find(id)) return {item};

  // What its scope does not know goes to every item of that name.
  std::vector<CDDGuiItem*> targets{m_store.allItems.Find(id)};
  for (const CDDModule& module : m_store.modules.Items()) targets.push_back(module.registry.Find(id));
  std::erase(targets, nullptr);
  return targets;
}

void TextHandler::Apply(const Text& text, CDDGuiItem& target) {
  switch (text.kind) {
    case TextKind::Label: target.SetLabel(text.characters, text.descriptionString); break;
    case TextKind::Tooltip: target.SetTooltip(text.characters, text.descriptionString); break;
    case TextKind::HelpTopic: target.SetHelpTopic(text.characters); break;
    case TextKind::Enumeration:
      if (auto* variable = dynamic_cast<CDDVariable*>(&target); variable && !text.enumId.empty()) {
        variable->enumItems.SetText(text.enumId, text.descriptionString, text.characters, text.legend);
      }
      break;
  }
}

}  // namespace guimodel
