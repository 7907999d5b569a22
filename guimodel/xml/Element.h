// A view of one DOM element, in the terms that the description readers think in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/dom/DOMElement.hpp>

#include "guimodel/xml/AttributeText.h"

namespace guimodel {

class Element;
using Elements = std::vector<Element>;

// Names are compared as the document writes them, prefix included; only the instance type goes by its
// namespace, as the validator finds it.
class Element {
 public:
  explicit Element(const xercesc::DOMElement& element) : m_element(&element) {}

  std::wstring_view Name() const { return m_element->getTagName(); }

  // Whether the element is in the namespace of the document's root. Any other is an editor's or another
  // tool's, and none of ours, whatever its name.
  bool IsOurs() const;

  // Only those that are ours.
  Elements Children() const;
  Elements Children(std::wstring_view name) const;

  // Text and comments are nodes too. A node that has no value, such as an element, gives an empty text.
  bool HasChildNodes() const { return m_element->hasChildNodes(); }
  std::wstring_view FirstNodeValue() const;
  std::wstring_view LastNodeValue() const;

  bool Has(const wchar_t* attribute) const { return Find(attribute).has_value(); }

  // The type that the element gives itself in the XML Schema instance namespace, under whatever prefix the
  // document binds it to; nothing without one.
  std::optional<std::wstring_view> InstanceType() const;

  // Empty when the attribute is absent.
  std::wstring Text(const wchar_t* attribute) const { return std::wstring(Find(attribute).value_or(L"")); }

  // These leave `target` as it is when the attribute is absent or holds an unknown keyword.
  void Read(const wchar_t* attribute, std::wstring& target) const;
  void Read(const wchar_t* attribute, int& target) const;
  void Read(const wchar_t* attribute, bool& target) const;
  template <class Value, size_t N>
  void Read(const wchar_t* attribute, const Keyword<Value> (&keywords)[N], Value& target) const {
    target = FindKeyword(keywords, Find(attribute).value_or(L"")).value_or(target);
  }

 private:
  std::optional<std::wstring_view> Find(const wchar_t* attribute) const;

  const xercesc::DOMElement* m_element;
};

}  // namespace guimodel
