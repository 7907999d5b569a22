// The small COM objects that the SDK hands out. They convert their arguments and leave the work to its parts.
#pragma once

#include "simulator/sdk/Sdk.h"

namespace sim {

com::Ptr<IUnknown> MakeItem(const std::wstring& id, int channel);
com::Ptr<ISDKObservable> MakeObservable(Sdk& sdk, const std::wstring& id, int channel);
com::Ptr<ISDKEnvironment> MakeEnvironment(Sdk& sdk);
com::Ptr<ISDKDDProcessing> MakeProcessing(Sdk& sdk);
com::Ptr<ISDKLabelModule> MakeLabelModule(Sdk& sdk);

// Both note a violation, and throw, for a flag that names no channel and for an object that is no item.
Call CallByFlag(Sdk& sdk, const char* operation, long flag, const wchar_t* id);
Call CallOnItem(Sdk& sdk, const char* operation, IUnknown* item);

}  // namespace sim
