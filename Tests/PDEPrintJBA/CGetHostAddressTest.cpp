/*
 * Checks that the plug-in's CGetHostAddress and the filter's lookup in ClientAddress.h give the
 * same answers. Both pick one address from a resolver answer built by Answer, turn that numeric
 * text into the client address text, and report this computer's name and address. The
 * HostInformation tests then check that SetInformationToTicket writes the host name, the address
 * text and a machine name into print settings, and stops at the first write that is refused.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <vector>

#include "CGetHostAddress.h"
#include "ClientAddress.h"  // the filter's lookup, which the plug-in's must match
#include "HostInformation.h"
#include "PlatformMatchers.h"
#include "ResolverAnswer.h"
#include "System/SystemInfo.h"
#include "Tickets/TicketKeys.h"

namespace {

using qrk::test::Succeeds;

std::string PluginPick(const std::vector<std::string>& addresses) {
  const Answer answer(addresses);
  char out[CGetHostAddress::kNumericHostSize] = {};
  if (!CGetHostAddress::MyPrintAddressArray(answer.First(), out, sizeof out)) return "<none>";
  char text[CGetHostAddress::kAddressTextSize];
  CGetHostAddress::BuildClientAddressText(out, text);
  return text;
}

// Mirrors PluginPick with the filter's functions and its fixed 40-byte text buffer.
std::string FilterPick(const std::vector<std::string>& addresses) {
  const Answer answer(addresses);
  char out[kNumericHostSize] = {};
  if (!MyPrintAddressArray(answer.First(), out, sizeof out)) return "<none>";
  char text[40];
  BuildClientAddressText(out, text);
  return text;
}

TEST(CGetHostAddress, PicksTheFirstIPv4ElseTheLastIPv6LikeTheFilter) {
  struct Case {
    std::vector<std::string> answer;
    std::string expected;
  } cases[] = {
      {{"fe80::1%lo", "10.0.0.5"}, "I0A000005"},
      {{"127.0.0.1", "2001:db8::1"}, "620010db8000000000000000000000001"},
      {{"10.0.0.5"}, "I0A000005"},
      {{"2001:db8::1", "192.168.1.10", "10.0.0.5"}, "IC0A8010A"},
      {{"2001:db8::1", "2001:db8::2"}, "620010db8000000000000000000000002"},
      {{"2001:db8::1", "fe80::1"}, "620010db8000000000000000000000001"},
      {{"127.0.0.1", "fe80::1"}, "<none>"},
      {{}, "<none>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PluginPick(c.answer), c.expected);
    // Each row is checked against the expected text and against the filter, so a change on either
    // side fails here.
    EXPECT_EQ(PluginPick(c.answer), FilterPick(c.answer));
  }
}

TEST(CGetHostAddress, BuildsTheAddressTextLikeTheFilter) {
  struct Case {
    const char* numeric;
    std::string expected;
  } cases[] = {
      {"192.168.1.10", "IC0A8010A"},
      {"10.0.0.5", "I0A000005"},
      {"0.0.0.0", "I00000000"},
      {"2001:db8::1", "620010db8000000000000000000000001"},
      {"fe80::abcd%eth0", "6fe80000000000000000000000000abcd"},
      {"::1", "600000000000000000000000000000001"},
      {"1:2:3:4:5:6:7:8", "600010002000300040005000600070008"},
      {"1::", "600010000000000000000000000000000"},
      {"1.2.3.256", ""},
      {"1.2.3.1000", ""},
      {"1:2:3:4:5:6:7", ""},
      {"1:2:3:4::5:6:7:8", ""},
      {"12345::1", ""},
      {"no address", ""},
      {"", ""},
  };
  // The longest text is 33 characters ("6" plus 32 digits) plus its terminator, which fits in the
  // filter's 40 bytes.
  for (const Case& c : cases) {
    char plugin[CGetHostAddress::kAddressTextSize];
    char filter[40];
    CGetHostAddress::BuildClientAddressText(c.numeric, plugin);
    BuildClientAddressText(c.numeric, filter);
    EXPECT_EQ(std::string(plugin), c.expected) << c.numeric;
    EXPECT_EQ(std::string(plugin), std::string(filter)) << c.numeric;
  }
}

// A 70-byte name is cut to its first 64 bytes. An empty name gives an empty name and an empty
// address, and getHostAddress refuses a null name, a null buffer or a negative size.
TEST(CGetHostAddress, HostNameKeepsItsFirst64Bytes) {
  const std::string name = std::string(40, 'h') + "." + std::string(29, 'd');  // 70 bytes
  char hostName[CGetHostAddress::kHostNameSize];
  char address[CGetHostAddress::kAddressTextSize];
  CGetHostAddress::GetClientIPAddressForName(name.c_str(), hostName, address);
  EXPECT_EQ(std::string(hostName), name.substr(0, 64));

  CGetHostAddress::GetClientIPAddressForName("", hostName, address);
  EXPECT_EQ(std::string(hostName), "");
  EXPECT_EQ(std::string(address), "");
  EXPECT_FALSE(CGetHostAddress::getHostAddress(nullptr, address, sizeof address));
  EXPECT_FALSE(CGetHostAddress::getHostAddress("localhost", nullptr, 10));
  EXPECT_FALSE(CGetHostAddress::getHostAddress("localhost", address, -1));
}

// A live check on the machine running the tests: both sides must report the same name and address,
// and the name must not be empty.
TEST(CGetHostAddress, ThisComputerGivesWhatTheFilterFinds) {
  char pluginHost[CGetHostAddress::kHostNameSize], pluginAddress[CGetHostAddress::kAddressTextSize];
  char filterHost[65], filterAddress[40];
  CGetHostAddress::GetClientIPAddress(pluginHost, pluginAddress);
  GetClientIPAddress(filterHost, filterAddress);
  EXPECT_EQ(std::string(pluginHost), std::string(filterHost));
  EXPECT_EQ(std::string(pluginAddress), std::string(filterAddress));
  EXPECT_FALSE(std::string(pluginHost).empty());
}

// Returns "<absent>" when the read does not succeed, so a missing key compares as a distinct
// string.
std::string Stored(const platform::PrintSettings& settings, const char* key) {
  std::string value;
  return platform::PMPrintSettingsGetValue(&settings, key, &value) == platform::kPMNoError ? value : "<absent>";
}

// The stored host name and address must equal what GetClientIPAddress gives. The machine name must
// be present, at most 32 bytes long, and free of the listed control bytes.
TEST(HostInformation, WritesNameHostAndAddress) {
  platform::PrintSettings settings;
  ASSERT_EQ(SetInformationToTicket(&settings, false), 0);
  char host[CGetHostAddress::kHostNameSize], address[CGetHostAddress::kAddressTextSize];
  CGetHostAddress::GetClientIPAddress(host, address);
  EXPECT_EQ(Stored(settings, JBAHostNameStringTicket), host);
  EXPECT_EQ(Stored(settings, JBAIPAddressStringTicket), address);
  const std::string machine = Stored(settings, JBAMacHostNameStringTicket);
  EXPECT_NE(machine, "<absent>");
  EXPECT_LE(machine.size(), 32u);
  EXPECT_EQ(machine.find_first_of("\x01\x1F\x7F"), std::string::npos);
}

// The machine-name key is stored first with the last argument true, so the later write to it fails
// with kPMKeyLocked. The host name and address stay unwritten, which shows the machine name is
// written before them and that a failure stops the rest. A null settings pointer returns -50.
TEST(HostInformation, StopsAtTheFirstWriteThatFails) {
  platform::PrintSettings settings;
  const std::string held = "held";
  ASSERT_THAT(platform::PMPrintSettingsSetValue(&settings, JBAMacHostNameStringTicket, &held, true), Succeeds());
  EXPECT_EQ(SetInformationToTicket(&settings, false), platform::kPMKeyLocked);
  EXPECT_EQ(Stored(settings, JBAHostNameStringTicket), "<absent>");
  EXPECT_EQ(Stored(settings, JBAIPAddressStringTicket), "<absent>");
  EXPECT_EQ(SetInformationToTicket(nullptr, false), -50);
}

}  // namespace
