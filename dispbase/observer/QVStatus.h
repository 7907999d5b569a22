// The SDK serves every item on two channels, 0 for offline and 1 for online. This holds the one in use.
#pragma once

namespace dispbase {

inline constexpr int kOfflineChannel = 0;
inline constexpr int kOnlineChannel = 1;
inline constexpr int kChannelCount = 2;

constexpr bool IsChannel(int number) { return number == kOfflineChannel || number == kOnlineChannel; }
// How ISDKManager::GetItem and the label module name a channel.
constexpr long ItemFlag(int channel) { return channel == kOfflineChannel ? 1 : 0; }

class QVStatus {
 public:
  int Channel() const { return m_channel; }
  void SetChannel(int channel) { m_channel = channel; }

 private:
  int m_channel = kOfflineChannel;
};

}  // namespace dispbase
