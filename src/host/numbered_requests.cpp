// The requests of HostApi that are known only by their number and the types of their fields.
#include "host/host_api.h"

namespace xinghe {

void HostApi::HostRequest1(Text a) const { Request(1).Fields(a).FinalSeparator().Post(); }

std::string HostApi::HostRequest4() const { return Request(4).Send(); }

std::string HostApi::HostRequest6(Text a) const { return Request(6).Fields(a).Send(); }

bool HostApi::HostRequest8(Text a, Text b, int c, int d, int e, int f, int g) const {
  return Request(8).Fields(a, b, c, d, e, f, g).Confirm();
}

std::string HostApi::HostRequest9(Text a) const { return Request(9).Fields(a).Send(); }

bool HostApi::HostRequest11(Text a, Text b, int c, int d) const {
  return Request(11).Fields(a, b, c, d).Confirm();
}

bool HostApi::HostRequest12(Text a) const { return Request(12).Fields(a).Confirm(); }

bool HostApi::HostRequest13(Text a, Text b, int c, bool d) const {
  return Request(13).Fields(a, b, c, d).Confirm();
}

std::string HostApi::HostRequest14(Text a) const { return Request(14).Fields(a).Send(); }

std::string HostApi::HostRequest15(Text a, Text b, int c, bool d) const {
  return Request(15).Fields(a, b, c, d).Send();
}

void HostApi::HostRequest16(Text a, Text b, Text c, int d, Text e) const {
  Request(16).Fields(a, b, c, d, e).Post();
}

bool HostApi::HostRequest17(Text a, Text b) const { return Request(17).Fields(a, b).Confirm(); }

bool HostApi::HostRequest18(Text a, Text b) const { return Request(18).Fields(a, b).Confirm(); }

bool HostApi::HostRequest19(Text a, Text b) const { return Request(19).Fields(a, b).Confirm(); }

bool HostApi::HostRequest20(Text a, Text b, Text c) const {
  return Request(20).Fields(a, b, c).Confirm();
}

void HostApi::HostRequest21(Text a, Text b) const { Request(21).Fields(a, b).Post(); }

void HostApi::HostRequest22(Text a, Text b, Text c) const { Request(22).Fields(a, b, c).Post(); }

void HostApi::HostRequest23(Text a, Text b, Text c) const { Request(23).Fields(a, b, c).Post(); }

void HostApi::HostRequest24(Text a, Text b, bool c) const { Request(24).Fields(a, b, c).Post(); }

std::string HostApi::HostRequest25(Text a, Text b, Text c, Text d, bool active) const {
  return Request(25).Fields(a, b, c, d).MessageTail(active).Send();
}

std::string HostApi::HostRequest26(Text a, Text b, Text c, Text d, Text e, bool active) const {
  return Request(26).Fields(a, b, c, d, e).MessageTail(active).Send();
}

std::string HostApi::HostRequest27(Text a, Text b, bool active) const {
  return Request(27).Fields(a, b).MessageTail(active).Send();
}

std::string HostApi::HostRequest28(Text a, Text b, Text c, Text d, Text e, Text f,
                                   bool active) const {
  return Request(28).Fields(a, b, c, d, e, f).MessageTail(active).Send();
}

void HostApi::HostRequest29(Text a, Text b, int c) const { Request(29).Fields(a, b, c).Post(); }

void HostApi::HostRequest30(Text a, int b) const { Request(30).Fields(a, b).Post(); }

std::string HostApi::HostRequest35(Text a, Text b, bool c, bool active) const {
  return Request(35).Fields(a, b, c).MessageTail(active).Send();
}

std::string HostApi::HostRequest36(Text a, Text b, bool c, bool active) const {
  return Request(36).Fields(a, b, c).MessageTail(active).Send();
}

std::string HostApi::HostRequest38(const LongMessage& message) const {
  return SendLongMessage(38, message);
}

std::string HostApi::HostRequest39(Text a, Text b, Text c, bool active) const {
  return Request(39).Fields(a, b, c).MessageTail(active).Send();
}

std::string HostApi::HostRequest40(Text a) const { return Request(40).Fields(a).Send(); }

std::string HostApi::HostRequest41(Text a, Text b, Text c, Text d, Text e, Text f,
                                   bool active) const {
  return Request(41).Fields(a, b, c, d, e, f).MessageTail(active).Send();
}

std::string HostApi::HostRequest42(Text a, Text b, Text c, Text d, Text e, Text f,
                                   bool active) const {
  return Request(42).Fields(a, b, c, d, e, f).MessageTail(active).Send();
}

std::string HostApi::HostRequest43(Text a, Text b, Text c, Text d, Text e, Text f,
                                   bool active) const {
  return Request(43).Fields(a, b, c, d, e, f).MessageTail(active).Send();
}

std::string HostApi::HostRequest44(Text a, Text b, Text c, Text d, Text e, Text f,
                                   bool active) const {
  return Request(44).Fields(a, b, c, d, e, f).MessageTail(active).Send();
}

// Without the plugin's id.
std::string HostApi::HostRequest45(Text a) const {
  return RequestText(context_, 45).Fields(a).FinalSeparator().Send();
}

std::string HostApi::HostRequest46(Text a, int b) const {
  return Request(46).Fields(a, b).FinalSeparator().Send();
}

std::string HostApi::HostRequest47(const LongMessage& message) const {
  return SendLongMessage(47, message);
}

std::string HostApi::HostRequest49(Text a, int b) const { return Request(49).Fields(a, b).Send(); }

std::string HostApi::HostRequest50(Text a, int b) const { return Request(50).Fields(a, b).Send(); }

void HostApi::HostRequest51(Text a, Text b) const { Request(51).Fields(a, b).Post(); }

std::string HostApi::HostRequest53(Text a, Text b, bool c, bool active) const {
  return Request(53).Fields(a, b, c).MessageTail(active).Send();
}

std::string HostApi::HostRequest54(Text a, Text b, bool c, bool active) const {
  return Request(54).Fields(a, b, c).MessageTail(active).Send();
}

std::string HostApi::HostRequest55(const LongMessage& message) const {
  return SendLongMessage(55, message);
}

std::string HostApi::HostRequest56(Text a, Text b, Text c, bool active) const {
  return Request(56).Fields(a, b, c).MessageTail(active).Send();
}

std::string HostApi::HostRequest57(Text a, Text b, Text c, Text d, Text e, Text f,
                                   bool active) const {
  return Request(57).Fields(a, b, c, d, e, f).MessageTail(active).Send();
}

std::string HostApi::HostRequest58(Text a, Text b, Text c, Text d, Text e, Text f,
                                   bool active) const {
  return Request(58).Fields(a, b, c, d, e, f).MessageTail(active).Send();
}

void HostApi::HostRequest59(Text a, Text b) const { Request(59).Fields(a, b).Post(); }

void HostApi::HostRequest61(Text a, Text b, Text c, Text d) const {
  Request(61).Fields(a, b, c, d).Post();
}

void HostApi::HostRequest62(Text a, Text b, Text c, Text d) const {
  Request(62).Fields(a, b, c, d).Post();
}

std::string HostApi::HostRequest63(Text a, Text b, Text c, Text d) const {
  return Request(63).Fields(a, b, c, d).Send();
}

std::string HostApi::HostRequest64(int a) const { return Request(64).Fields(a).Send(); }

std::string HostApi::SendLongMessage(int number, const LongMessage& message) const {
  RequestText request = Request(number).Fields(message.first, message.second, message.number);
  for (const Text text : message.texts) request.Text(text);
  return request.MessageTail(message.active, message.last).Send();
}

}  // namespace xinghe
