/*
 * Answers questions about one DOM element with views into strings that the document owns, so a
 * result must not outlive the document or a change to the node. Child lists are filtered by
 * namespace first and by tag name second. Attribute lookups go through Find, which keeps an absent
 * attribute apart from an empty one, and the Read functions rest on that difference.
 */
#include "guimodel/xml/Element.h"

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/util/XMLString.hpp>

namespace guimodel {
namespace {

// A missing node and a node without a value both give an empty view, so callers need not check for
// a first or last child.
std::wstring_view NodeValue(const xercesc::DOMNode* node) {
  const XMLCh* value = node ? node->getNodeValue() : nullptr;
  return value ? value : L"";
}

}  // namespace

// Two null namespaces compare as equal, so in a document without namespaces the elements without
// one are ours.
bool Element::IsOurs() const {
  const xercesc::DOMElement* root = m_element->getOwnerDocument()->getDocumentElement();
  return xercesc::XMLString::equals(m_element->getNamespaceURI(), root->getNamespaceURI());
}

Elements Element::Children() const {
  Elements children;
  for (auto* child = m_element->getFirstElementChild(); child; child = child->getNextElementSibling()) {
    if (const Element element(*child); element.IsOurs()) children.push_back(element);
  }
  return children;
}

Elements Element::Children(std::wstring_view name) const {
  Elements children = Children();
  std::erase_if(children, [name](const Element& child) { return child.Name() != name; });
  return children;
}

std::wstring_view Element::FirstNodeValue() const { return NodeValue(m_element->getFirstChild()); }

std::wstring_view Element::LastNodeValue() const { return NodeValue(m_element->getLastChild()); }

void Element::Read(const wchar_t* attribute, std::wstring& target) const {
  // An attribute that is present but empty still counts as found and clears the target.
  if (const auto text = Find(attribute)) target = *text;
}

void Element::Read(const wchar_t* attribute, int& target) const {
  if (const auto text = Find(attribute)) target = ParseInteger(*text);
}

void Element::Read(const wchar_t* attribute, bool& target) const {
  if (const auto text = Find(attribute)) target = IsTrueText(*text);
}

std::optional<std::wstring_view> Element::InstanceType() const {
  const xercesc::DOMAttr* node =
      m_element->getAttributeNodeNS(L"http://www.w3.org/2001/XMLSchema-instance", L"type");
  if (!node) return std::nullopt;
  return NodeValue(node);
}

std::optional<std::wstring_view> Element::Find(const wchar_t* attribute) const {
  const xercesc::DOMAttr* node = m_element->getAttributeNode(attribute);
  if (!node) return std::nullopt;
  return NodeValue(node);
}

}  // namespace guimodel
