// A resolver answer built by hand for the address picking tests: the given
// numeric addresses, in order, as getaddrinfo would list them ("%zone"
// marks an IPv6 address with a scope).
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <vector>

// A resolver answer built by hand, in the given order.
class Answer {
 public:
  explicit Answer(const std::vector<std::string>& addresses) {
    storage_.resize(addresses.size());
    entries_.resize(addresses.size());
    for (size_t i = 0; i < addresses.size(); ++i) {
      addrinfo& entry = entries_[i];
      entry = {};
      auto* v4 = reinterpret_cast<sockaddr_in*>(&storage_[i]);
      auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage_[i]);
      const std::string text = addresses[i].substr(0, addresses[i].find('%'));
      if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        entry.ai_addrlen = sizeof(sockaddr_in);
      } else {
        EXPECT_EQ(inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr), 1) << text;
        v6->sin6_family = AF_INET6;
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
  std::vector<sockaddr_storage> storage_;
  std::vector<addrinfo> entries_;
};
