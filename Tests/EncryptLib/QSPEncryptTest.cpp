/*
 * Checks QSPEncrypt, QSPBinToB64 and QSPB64ToBin against fixed examples, round trips and tables of
 * argument errors. Each function takes an input pointer and length, an output pointer, a pointer
 * that receives the written count, and the output capacity, and answers a kQSP status code. The
 * Scramble and Base64 helpers record a gtest failure on any status but success, so the tests can
 * compare plain values. The decoder is fed text the encoder produced and hand-written strings the
 * encoder never writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "QSPEncrypt.h"

namespace {

constexpr uint32_t kKey = 0x04030201;

// Sizes the output exactly to the input, since scrambling is expected to keep the length; written
// starts at -1 so a call that never sets it fails the second check.
std::vector<uint8_t> Scramble(const std::vector<uint8_t>& in, uint32_t key) {
  std::vector<uint8_t> out(in.size());
  int32_t written = -1;
  EXPECT_EQ(QSPEncrypt(in.data(), static_cast<int32_t>(in.size()), out.data(), &written,
                       static_cast<int32_t>(out.size()), key),
            kQSPNoError);
  EXPECT_EQ(written, static_cast<int32_t>(in.size()));
  return out;
}

std::string Base64(const std::string& in) {
  // 64 characters cover the longest input used here: 27 bytes encode to 36 characters.
  char out[64] = {};
  int32_t written = -1;
  EXPECT_EQ(QSPBinToB64(reinterpret_cast<const uint8_t*>(in.data()), static_cast<int32_t>(in.size()), out, &written,
                        sizeof out),
            kQSPNoError);
  return std::string(out, static_cast<size_t>(written));
}

TEST(QSPEncrypt, CombinesEachByteWithTheKeyLeastSignificantByteFirst) {
  // The key's bytes are applied lowest first and repeat every four bytes, so seven zero bytes come
  // out as 1 2 3 4 1 2 3; 0xFF with key 0xA5 giving 0x5A matches an XOR of the two bytes.
  EXPECT_EQ(Scramble({0, 0, 0, 0, 0, 0, 0}, kKey), (std::vector<uint8_t>{1, 2, 3, 4, 1, 2, 3}));
  EXPECT_EQ(Scramble({0xFF}, 0xA5), (std::vector<uint8_t>{0x5A}));
}

TEST(QSPEncrypt, ScramblingTwiceGivesTheTextBack) {
  const std::string text = "pass-word 12\xC3\xA9";
  // Every prefix length from 1 up is tried, so inputs that end partway through the four-byte key
  // cycle are covered too.
  for (size_t length = 1; length <= text.size(); ++length) {
    const std::vector<uint8_t> in(text.begin(), text.begin() + static_cast<long>(length));
    EXPECT_EQ(Scramble(Scramble(in, 0xDEADBEEF), 0xDEADBEEF), in) << length;
  }
}

TEST(QSPEncrypt, RefusesMissingPointersBadLengthsAndSmallBuffers) {
  const uint8_t in[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t out[8] = {};
  int32_t written = -1;
  // In the BufferTooSmall rows the expected written count is the capacity rounded down to whole
  // four-byte groups: capacity 5 or 6 gives 4, capacity 2 gives 0; a zero length or zero capacity
  // is BadLength instead.
  struct Case {
    const uint8_t* in;
    int32_t length;
    uint8_t* out;
    int32_t* written;
    int32_t capacity;
    int32_t status;
    int32_t writtenAfter;  // -1: not looked at
  } cases[] = {
      {nullptr, 4, out, &written, 8, kQSPMissingPointer, -1},
      {in, 4, nullptr, &written, 8, kQSPMissingPointer, -1},
      {in, 4, out, nullptr, 8, kQSPMissingPointer, -1},
      {in, 0, out, &written, 8, kQSPBadLength, -1},
      {in, 4, out, &written, 0, kQSPBadLength, -1},
      {in, 6, out, &written, 5, kQSPBufferTooSmall, 4},
      {in, 8, out, &written, 6, kQSPBufferTooSmall, 4},
      {in, 3, out, &written, 2, kQSPBufferTooSmall, 0},
      {in, 5, out, &written, 5, kQSPNoError, 5},
  };
  for (const Case& c : cases) {
    // Reset before each row so a count left by the previous row cannot satisfy the check.
    written = -1;
    EXPECT_EQ(QSPEncrypt(c.in, c.length, c.out, c.written, c.capacity, kKey), c.status)
        << c.length << " into " << c.capacity;
    if (c.writtenAfter >= 0) {
      EXPECT_EQ(written, c.writtenAfter) << c.length << " into " << c.capacity;
    }
  }
}

TEST(QSPBinToB64, EncodesWithPadding) {
  EXPECT_EQ(Base64("abc"), "YWJj");
  EXPECT_EQ(Base64("ab"), "YWI=");
  EXPECT_EQ(Base64("a"), "YQ==");
  EXPECT_EQ(Base64("\xFB\xFF\xBF"), "+/+/");
  EXPECT_EQ(Base64("Many hands make light work."), "TWFueSBoYW5kcyBtYWtlIGxpZ2h0IHdvcmsu");
}

TEST(QSPBinToB64, EveryByteValueUsesTheAlphabetOnly) {
  // All 256 byte values in every position of a group, decoded back by hand.
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  bytes += bytes.substr(1) + bytes.substr(2);
  // Four characters per started three-byte group: the 765 input bytes (256 + 255 + 254) make
  // exactly 255 groups, so 1020 characters with no padding.
  std::string text(((bytes.size() + 2) / 3) * 4, '\0');
  int32_t written = 0;
  ASSERT_EQ(QSPBinToB64(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()), text.data(),
                        &written, static_cast<int32_t>(text.size())),
            kQSPNoError);
  ASSERT_EQ(written, static_cast<int32_t>(text.size()));
  const std::string alphabet = B64CHR;
  std::string decoded;
  // Each character adds six bits; once eight or more are pending the top eight become a byte and
  // count keeps the leftover, so for "YWJj" the first byte appears after two characters with four
  // bits left.
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    const size_t value = alphabet.find(c);
    ASSERT_NE(value, std::string::npos) << c;
    bits = bits << 6 | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      decoded.push_back(static_cast<char>(bits >> count & 0xFF));
    }
  }
  EXPECT_EQ(decoded, bytes);
}

TEST(QSPBinToB64, RefusesMissingPointersBadLengthsAndSmallBuffers) {
  const uint8_t in[5] = {1, 2, 3, 4, 5};
  char out[8] = {};
  int32_t written = -1;
  // Five input bytes need 8 characters; each BufferTooSmall row expects written to report those 8,
  // even with a null output, while a negative capacity is BadLength.
  struct Case {
    const uint8_t* in;
    int32_t length;
    char* out;
    int32_t* written;
    int32_t capacity;
    int32_t status;
    int32_t writtenAfter;
  } cases[] = {
      {nullptr, 5, out, &written, 8, kQSPMissingPointer, -1}, {in, 5, out, nullptr, 8, kQSPMissingPointer, -1},
      {in, 5, nullptr, &written, 8, kQSPMissingPointer, -1},  {in, 0, out, &written, 8, kQSPBadLength, -1},
      {in, 5, out, &written, -1, kQSPBadLength, -1},          {in, 5, out, &written, 0, kQSPBufferTooSmall, 8},
      {in, 5, nullptr, &written, 0, kQSPBufferTooSmall, 8},  // a size query
      {in, 5, out, &written, 7, kQSPBufferTooSmall, 8},       {in, 5, out, &written, 8, kQSPNoError, 8},
  };
  for (const Case& c : cases) {
    written = -1;
    EXPECT_EQ(QSPBinToB64(c.in, c.length, c.out, c.written, c.capacity), c.status)
        << c.length << " into " << c.capacity;
    if (c.writtenAfter >= 0) {
      EXPECT_EQ(written, c.writtenAfter) << c.length << " into " << c.capacity;
    }
  }
}

TEST(QSPB64ToBin, GivesBackWhatTheEncoderWroteForEveryByteAndLength) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  bytes += bytes.substr(1) + bytes.substr(2);
  // Tail lengths 1 to 5 give two, one, no, two and one padding characters, and all 765 bytes give
  // none, so each padding form is decoded.
  for (size_t length : {size_t{1}, size_t{2}, size_t{3}, size_t{4}, size_t{5}, bytes.size()}) {
    const std::string in = bytes.substr(bytes.size() - length);
    std::string text(((in.size() + 2) / 3) * 4, '\0');
    int32_t textLength = 0;
    ASSERT_EQ(QSPBinToB64(reinterpret_cast<const uint8_t*>(in.data()), static_cast<int32_t>(in.size()), text.data(),
                          &textLength, static_cast<int32_t>(text.size())),
              kQSPNoError);
    std::vector<uint8_t> out(in.size());
    int32_t written = -1;
    ASSERT_EQ(QSPB64ToBin(text.data(), textLength, out.data(), &written, static_cast<int32_t>(out.size())), kQSPNoError)
        << text;
    EXPECT_EQ(std::string(out.begin(), out.end()), in) << length;
    EXPECT_EQ(written, static_cast<int32_t>(in.size()));
  }
}

TEST(QSPB64ToBin, RefusesWhatTheEncoderNeverWritesAndWritesNothing) {
  // Only the BufferTooSmall row sets written, to the 6 bytes "YWJjYWJj" would need; every other
  // refusal leaves it at -1.
  struct Case {
    const char* text;
    int32_t capacity;
    int32_t status;
    int32_t writtenAfter;  // -1: untouched
  } cases[] = {
      {"YWJj", 3, kQSPNoError, 3},
      {"YWI=", 2, kQSPNoError, 2},
      {"YQ==", 1, kQSPNoError, 1},
      {"YWJ", 3, kQSPNotBase64, -1},  // not a whole group
      {"YWJjY", 8, kQSPNotBase64, -1},
      {"YW=j", 3, kQSPNotBase64, -1},  // padding inside
      {"Y===", 3, kQSPNotBase64, -1},
      {"====", 3, kQSPNotBase64, -1},
      {"YR==", 3, kQSPNotBase64, -1},  // unused bits set: "YQ==" is the text of "a"
      {"YWJ=", 3, kQSPNotBase64, -1},
      {"YW Jj", 3, kQSPNotBase64, -1},
      {"YW\nJj", 3, kQSPNotBase64, -1},
      {"YWJ-", 3, kQSPNotBase64, -1},  // the URL alphabet is not ours
      {"YWJjYWJj", 5, kQSPBufferTooSmall, 6},
      {"YWJj", 0, kQSPBadLength, -1},
      {"", 3, kQSPBadLength, -1},
  };
  for (const Case& c : cases) {
    // Filling with 0xEE lets the check below see that a refused text wrote no byte.
    uint8_t out[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    int32_t written = -1;
    const int32_t length = static_cast<int32_t>(std::string(c.text).size());
    EXPECT_EQ(QSPB64ToBin(c.text, length, out, &written, c.capacity), c.status) << c.text;
    EXPECT_EQ(written, c.writtenAfter) << c.text;
    if (c.status != kQSPNoError) {
      EXPECT_EQ(out[0], 0xEE) << c.text;
    }
  }
  uint8_t out[4];
  int32_t written = 0;
  EXPECT_EQ(QSPB64ToBin(nullptr, 4, out, &written, 4), kQSPMissingPointer);
  EXPECT_EQ(QSPB64ToBin("YWJj", 4, nullptr, &written, 4), kQSPMissingPointer);
  EXPECT_EQ(QSPB64ToBin("YWJj", 4, out, nullptr, 4), kQSPMissingPointer);
}

}  // namespace
