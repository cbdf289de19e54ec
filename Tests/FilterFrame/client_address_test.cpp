/*
 * Checks how the client's address becomes text. From a resolver answer, the first IPv4 entry is
 * taken, or else the last IPv6 one, and loopback and link-local entries are passed over.
 * BuildClientAddressText turns the chosen numeric form into "I" plus eight hex digits or "6" plus
 * thirty-two hex digits, and empty text means rejected input. Answer builds an addrinfo chain in
 * test memory. Pick hands that chain to MyPrintAddressArray and feeds the numeric result to
 * BuildClientAddressText, in that order. A live lookup can only be checked for the shape of its
 * results.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <vector>

#include "ClientAddress.h"

namespace {

// A resolver answer built by hand, in the given order.
class Answer {
 public:
  // Both vectors are sized once, before any links are made, because ai_addr and ai_next point into
  // them and growing them later would move their elements.
  explicit Answer(const std::vector<std::string>& addresses) {
    storage_.resize(addresses.size());
    entries_.resize(addresses.size());
    for (size_t i = 0; i < addresses.size(); ++i) {
      addrinfo& entry = entries_[i];
      // Zeroing leaves ai_next null, so the last entry ends the chain.
      entry = {};
      auto* v4 = reinterpret_cast<sockaddr_in*>(&storage_[i]);
      auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage_[i]);
      // Cuts a scope suffix before parsing, because inet_pton does not accept one: "fe80::1%lo"
      // becomes "fe80::1".
      const std::string text = addresses[i].substr(0, addresses[i].find('%'));
      if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        entry.ai_addrlen = sizeof(sockaddr_in);
      } else {
        EXPECT_EQ(inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr), 1) << text;
        v6->sin6_family = AF_INET6;
        // Only an address that carried a suffix gets a scope id, so "fe80::1" and "fe80::1%lo"
        // reach the picker as different entries.
        if (text != addresses[i]) v6->sin6_scope_id = 1;  // the loopback interface
        entry.ai_addrlen = sizeof(sockaddr_in6);
      }
      entry.ai_family = storage_[i].ss_family;
      entry.ai_addr = reinterpret_cast<sockaddr*>(&storage_[i]);
      if (i > 0) entries_[i - 1].ai_next = &entry;
    }
  }
  const addrinfo* First() const { return entries_.empty() ? nullptr : &entries_[0]; }

 private:
  // sockaddr_storage is large enough for either family, so one element serves IPv4 and IPv6 alike.
  std::vector<sockaddr_storage> storage_;
  std::vector<addrinfo> entries_;
};

std::string Pick(const std::vector<std::string>& addresses) {
  const Answer answer(addresses);
  char out[kNumericHostSize] = {};
  // A false result means no entry was acceptable.
  if (!MyPrintAddressArray(answer.First(), out, sizeof out)) return "<none>";
  // Forty bytes cover the longest text: "6", thirty-two hex digits and the terminator make 34.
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
      {"1234.1.1.1", ""},   // a field of more than 3 digits
      {"300.1.1.1", ""},    // above 255
      {"1:2:3", ""},        // too few groups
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

// The result depends on the machine, so only the shape is checked: a host of at most 64 characters
// fits the 65-byte buffer, and the address is empty, 9 or 33 characters long.
TEST(ClientAddress, LookupFillsBothTextsOrLeavesThemEmpty) {
  char host[65];
  char address[40];
  GetClientIPAddress(host, address);
  EXPECT_LE(std::string(host).size(), 64u);
  const std::string text(address);
  EXPECT_TRUE(text.empty() || (text[0] == 'I' && text.size() == 9) ||
              (text[0] == '6' && text.size() == 33))
      << text;
  // A null host and a negative buffer size are both refused with false.
  EXPECT_FALSE(getHostAddress(nullptr, address, sizeof address));
  EXPECT_FALSE(getHostAddress("host", address, -1));
}

}  // namespace
