// The values of ISDKModule::OnConnectionStatusChange that the frame acts on; others are only passed on.
#pragma once

namespace frame {

inline constexpr long kConnected = 0;
inline constexpr long kDisconnected = 2;

}  // namespace frame
