// The pieces of a small description, as UTF-8.
#pragma once

#include <string>

namespace test {

// Belongs beside the two files, as "any.xsd".
extern const char kLenientSchema[];

// These wrap their content in a root element whose schema accepts anything, so that the readers meet what our
// own schemas would keep from them.
std::string Description(const std::string& content);
std::string LocalizedFile(const std::string& languages);

// A function 1 with the one module "Main", which holds `content`.
std::string MainModule(const std::string& content);
// An English LANG with one scope.
std::string English(const std::string& scope, const std::string& ids);
std::string Labelled(const std::string& id, const std::string& label);

// A VAR_DEC of a type such as "DD_FLOAT"; `content` holds its GUI_FORMAT, MODIFIER and ENUM_ITEMs.
std::string Variable(const std::string& id, const std::string& type, int bits = 32,
                     const std::string& content = "");

}  // namespace test
