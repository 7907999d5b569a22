// What the SDK can report about an item, and the shapes in which it does. The simulator stands for the other
// side, so it shares no number with the servers: a wrong one there shows in a test.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"

namespace sim {

// The observer kinds.
enum class Fact : long {
  Value = 1,
  PlainStatus = 4,    // the state number alone; follows Status unless it is set itself
  Validity = 5,       // VT_BOOL
  Handling = 6,       // kReadable and kWritable
  Ranges = 7,         // Ranges()
  ValidItems = 8,     // ValidItems()
  ValidItemKeys = 9,  // ValidItemKeys()
  Format = 10,        // a text
  LabelRef = 11,      // a text
  MenuItems = 12,     // MenuItems()
  Type = 13,          // the SDK's own type number
  PopupState = 14,    // non-zero enables a popup of the menu bar
  Unit = 15,          // a text
  Icon = 22,          // the tree's icon value
  Status = 30,        // a state number, or Status()
};

// The stored data set, and the device itself.
inline constexpr int kOffline = 0;
inline constexpr int kOnline = 1;
inline constexpr int kBothChannels = -1;

inline constexpr long kReadable = 1;
inline constexpr long kWritable = 2;

// Connection states.
inline constexpr long kConnected = 0;
inline constexpr long kDisconnected = 2;

// The reserved variables. They start as a user who may write, with nothing locked, disabled or failed.
inline constexpr wchar_t kUserLevel[] = L"__MVX__FDTUserLevel";
inline constexpr wchar_t kLockState[] = L"__MVX__DATASETLOCKSTATE";
inline constexpr wchar_t kDisabledFunctions[] = L"__MVX__DISABLEDFUNCTIONIDS";
inline constexpr wchar_t kCommunicationStatus[] = L"__MVX__LASTCOMMUNICATIONSTATUS";

// The item whose facts hold for every item that has none of its own.
inline constexpr wchar_t kAnyItem[] = L"*";

struct MenuItem {
  enum State : short { kShown = 0, kReadOnly = 1, kReview = 2, kHidden = 4 };
  enum Kind : short { kVariable = 0, kMethod = 1, kMenu = 2 };

  std::wstring name;
  short state = kShown;
  short kind = kVariable;
  static auto Columns(auto& row) { return std::tie(row.name, row.state, row.kind); }
};

com::Variant Date(int year, int month, int day);
// Pairs of minimum and maximum.
com::Variant Ranges(const std::vector<std::pair<double, double>>& ranges);
com::Variant Status(long state, long errorCode = 0, const std::wstring& errorText = L"");
com::Variant ValidItems(const std::vector<long>& values);
// Each key is "value:description reference".
com::Variant ValidItemKeys(const std::vector<std::wstring>& keys);
com::Variant MenuItems(const std::vector<MenuItem>& items);

// Type and value, the same in every locale: "R8 1.5", "I4 -3", "BSTR text", "EMPTY".
std::string Describe(const VARIANT& value);

}  // namespace sim
