/*
 * Tests the path from a resolver's numeric address list to the client address text. Pick wraps the
 * strings in an Answer and lets MyPrintAddressArray choose one into a numeric-host buffer. It then
 * has BuildClientAddressText encode the choice as "I" plus eight hex digits for IPv4 or "6" plus
 * 32 hex digits for IPv6. A malformed address encodes as an empty text. The last test runs
 * GetClientIPAddress on the live host, so it only checks the shape of what it returns.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <vector>

#include "ClientAddress.h"
#include "ResolverAnswer.h"

namespace {

std::string Pick(const std::vector<std::string>& addresses) {
  const Answer answer(addresses);
  char out[kNumericHostSize] = {};
  if (!MyPrintAddressArray(answer.First(), out, sizeof out)) return "<none>";
  // 40 bytes holds the longest encoding, "6" plus 32 hex digits plus the NUL.
  char text[40];
  BuildClientAddressText(out, text);
  return text;
}

TEST(ClientAddress, PicksTheFirstIPv4ElseTheLastIPv6) {
  struct Case {
    std::vector<std::string> answer;
    std::string expected;
  } cases[] = {
      {{"fe80::1%lo", "10.0.0.5"}, "I0A000005"},
      {{"127.0.0.1", "2001:db8::1"}, "620010db8000000000000000000000001"},
      {{"10.0.0.5"}, "I0A000005"},
      {{"2001:db8::1", "192.168.1.10", "10.0.0.5"}, "IC0A8010A"},
      {{"2001:db8::1", "2001:db8::2"}, "620010db8000000000000000000000002"},
      {{"127.0.0.1", "fe80::1"}, "<none>"},
      {{}, "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Pick(c.answer), c.expected);
}

// IPv4 fields encode as two upper-case hex digits each, and IPv6 groups as four lower-case ones.
// "::" expands to zero groups and a "%zone" suffix is dropped. Any malformed input leaves an empty
// string in the buffer.
TEST(ClientAddress, BuildsTheAddressText) {
  struct Case {
    const char* numeric;
    std::string expected;
  } cases[] = {
      {"192.168.1.10", "IC0A8010A"},
      {"10.0.0.5", "I0A000005"},
      {"2001:db8::1", "620010db8000000000000000000000001"},
      {"fe80::abcd%eth0", "6fe80000000000000000000000000abcd"},
      {"::1", "600000000000000000000000000000001"},
      {"1:2:3:4:5:6:7:8", "600010002000300040005000600070008"},
      {"1234.1.1.1", ""},  // a field of more than 3 digits
      {"300.1.1.1", ""},   // above 255
      {"1:2:3", ""},       // too few groups
      {"1:2:3:4:5:6:7:8::9", ""},
      {"12345::1", ""},
      {"localhost", ""},
  };
  for (const Case& c : cases) {
    char text[40];
    BuildClientAddressText(c.numeric, text);
    EXPECT_EQ(std::string(text), c.expected) << c.numeric;
  }
}

// The result depends on the machine's network, so only the lengths and the leading kind letter are
// checked.
TEST(ClientAddress, LookupFillsBothTextsOrLeavesThemEmpty) {
  // 65 bytes allows a host name of up to 64 characters plus the NUL.
  char host[65];
  char address[40];
  GetClientIPAddress(host, address);
  EXPECT_LE(std::string(host).size(), 64u);
  const std::string text(address);
  EXPECT_TRUE(text.empty() || (text[0] == 'I' && text.size() == 9) || (text[0] == '6' && text.size() == 33)) << text;
  // A null host and a negative buffer size are both refused with false.
  EXPECT_FALSE(getHostAddress(nullptr, address, sizeof address));
  EXPECT_FALSE(getHostAddress("host", address, -1));
}

}  // namespace
