// The SDK passes its settings as one text of key=value pairs between bars; "||" is a bar inside a value.
#pragma once

#include <string>
#include <string_view>

// The value of the first pair with exactly that key; empty when there is none.
std::wstring InitValue(std::wstring_view initString, std::wstring_view key);
