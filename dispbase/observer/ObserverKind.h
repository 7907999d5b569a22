// What the SDK is asked to report about an item.
#pragma once

namespace dispbase {

enum class ObserverKind : long {
  Value = 1,
  SimpleStatus = 4,  // for an SDK that refuses Status
  Validity = 5,
  Handling = 6,
  Ranges = 7,
  ValidItems = 8,     // of an enumeration, as values
  ExtValidItems = 9,  // of an enumeration, as keys
  Format = 10,
  LabelRef = 11,
  MenuItems = 12,
  Type = 13,
  PopupState = 14,
  Unit = 15,
  Icon = 22,
  Status = 30,  // state, error code and error text
};

}  // namespace dispbase
