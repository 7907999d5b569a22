// The host program's way of noting and closing message boxes serves the tests too.
#pragma once

#include "simulator/boxes/MessageBoxSpy.h"

namespace test {

using sim::MessageBoxSpy;

}  // namespace test
