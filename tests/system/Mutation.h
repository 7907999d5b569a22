// Damage to an XML file: of the kinds that a disk does, and of those that an author does.
#pragma once

#include <string>

#include "tests/system/Dice.h"

namespace system_test {

// Flips, drops or repeats bytes, or cuts the file off. What comes out is seldom XML.
void DamageBytes(std::string& xml, Dice& dice);
// Changes a value, or drops, repeats or moves an element. It stays XML, though perhaps not of its schema.
void DamageContent(std::string& xml, Dice& dice);

}  // namespace system_test
