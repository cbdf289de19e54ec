// Depth and size of XML and binary property lists, measured without recursion.
#include "PropertyList/PropertyListLimits.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::internal {
namespace {

// XML: counts open elements. Declarations, comments, CDATA sections and
// the document type are skipped; quoted attribute values may hold ">".
bool XmlWithinLimit(std::string_view text, std::size_t limit, std::string* why) {
  std::size_t depth = 0;
  std::size_t at = 0;
  auto skipPast = [&](std::string_view end) {
    std::size_t found = text.find(end, at);
    at = found == std::string_view::npos ? text.size() : found + end.size();
  };
  while ((at = text.find('<', at)) != std::string_view::npos) {
    std::string_view rest = text.substr(at);
    if (rest.starts_with("<?")) {
      skipPast("?>");
    } else if (rest.starts_with("<!--")) {
      skipPast("-->");
    } else if (rest.starts_with("<![CDATA[")) {
      skipPast("]]>");
    } else if (rest.starts_with("<!")) {
      std::size_t close = text.find('>', at), open = text.find('[', at);
      skipPast(open < close ? "]>" : ">");  // a document type with an internal subset
    } else if (rest.starts_with("</")) {
      if (depth > 0) --depth;
      skipPast(">");
    } else {
      // A start tag: to its ">" outside quotes; "/>" closes it at once.
      char quote = 0;
      std::size_t end = at + 1;
      for (; end < text.size(); ++end) {
        char c = text[end];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      if (end >= text.size() || text[end - 1] != '/') {
        if (++depth > limit) {
          if (why) *why = "nested more than " + std::to_string(limit) + " levels deep";
          return false;
        }
      }
      at = end + 1;
    }
  }
  return true;
}

// Binary: the trailer names the offset table and the top object; arrays,
// sets and dictionaries refer to other objects by number.
class BinaryList {
 public:
  explicit BinaryList(std::string_view bytes) : bytes_(bytes) {}

  bool withinLimits(std::size_t limit, std::size_t valueLimit, std::string* why) {
    if (!readTrailer()) return fail(why, "binary property list with a damaged trailer");
    // Depth first with an explicit stack; each object's depth is kept so
    // that shared objects are measured once.
    enum : std::uint8_t { kNew, kOpen, kDone };
    std::vector<std::uint8_t> state(objects_, kNew);
    std::vector<std::uint32_t> depth(objects_, 1);
    std::vector<std::uint64_t> values(objects_, 1);  // as read, shared objects copied; capped
    struct Frame {
      std::uint64_t object;
      std::vector<std::uint64_t> children;
      std::size_t next = 0;
    };
    std::vector<Frame> stack;
    auto open = [&](std::uint64_t object) {
      Frame frame{object, {}};
      if (!children(object, &frame.children)) return false;
      state[object] = kOpen;
      stack.push_back(std::move(frame));
      return true;
    };
    auto add = [&](std::uint64_t parent, std::uint64_t child) {
      depth[parent] = std::max(depth[parent], depth[child] + 1);
      values[parent] = std::min<std::uint64_t>(values[parent] + values[child], valueLimit + 1);
    };
    if (!open(top_)) return fail(why, reason_);
    while (!stack.empty()) {
      Frame& frame = stack.back();
      if (frame.next == frame.children.size()) {
        state[frame.object] = kDone;
        std::uint64_t done = frame.object;
        stack.pop_back();
        if (!stack.empty()) add(stack.back().object, done);
        continue;
      }
      std::uint64_t child = frame.children[frame.next++];
      if (child >= objects_) return fail(why, "binary property list refers to a missing object");
      if (state[child] == kOpen) return fail(why, "binary property list refers to itself");
      if (state[child] == kDone) {
        // A shared object seen before: its own depth below this one counts.
        if (stack.size() + depth[child] > limit) return tooDeep(limit, why);
        add(frame.object, child);
        continue;
      }
      if (stack.size() >= limit) return tooDeep(limit, why);
      if (!open(child)) return fail(why, reason_);
    }
    if (values[top_] > valueLimit) {
      return fail(why, "binary property list stands for more than " + std::to_string(valueLimit) + " values");
    }
    return true;
  }

 private:
  static bool fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  }
  static bool tooDeep(std::size_t limit, std::string* why) {
    return fail(why, "nested more than " + std::to_string(limit) + " levels deep");
  }

  bool number(std::uint64_t at, std::size_t size, std::uint64_t* value) const {
    if (size == 0 || size > 8 || at > bytes_.size() || bytes_.size() - at < size) return false;
    *value = 0;
    for (std::size_t i = 0; i < size; ++i) *value = (*value << 8) | static_cast<std::uint8_t>(bytes_[at + i]);
    return true;
  }

  bool readTrailer() {
    if (bytes_.size() < 8 + 32) return false;
    const std::uint64_t trailer = bytes_.size() - 32;
    offsetSize_ = static_cast<std::uint8_t>(bytes_[trailer + 6]);
    refSize_ = static_cast<std::uint8_t>(bytes_[trailer + 7]);
    std::uint64_t table = 0;
    if (!number(trailer + 8, 8, &objects_) || !number(trailer + 16, 8, &top_) || !number(trailer + 24, 8, &table)) {
      return false;
    }
    if (offsetSize_ == 0 || offsetSize_ > 8 || refSize_ == 0 || refSize_ > 8 || top_ >= objects_) return false;
    if (table > trailer || objects_ > (trailer - table) / offsetSize_) return false;
    table_ = table;
    return true;
  }

  // An object's kind (its marker's high half), its count of bytes, units or
  // references, and where they begin.
  bool header(std::uint64_t object, unsigned* kind, std::uint64_t* count, std::uint64_t* at) const {
    if (!number(table_ + object * offsetSize_, offsetSize_, at) || *at >= bytes_.size()) return false;
    const auto marker = static_cast<std::uint8_t>(bytes_[*at]);
    *kind = marker >> 4;
    *count = marker & 0x0F;
    ++*at;
    if (*count == 0x0F) {  // the count follows as an integer object
      if (*at >= bytes_.size()) return false;
      const auto intMarker = static_cast<std::uint8_t>(bytes_[*at]);
      if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3) return false;
      const std::size_t size = std::size_t{1} << (intMarker & 0x0F);
      if (!number(*at + 1, size, count)) return false;
      *at += 1 + size;
    }
    return true;
  }

  // Whether a dictionary key holds a NUL byte (or a UTF-16 NUL), on which
  // libplist aborts the process when it hands the key out.
  bool keyHoldsNul(std::uint64_t key) const {
    unsigned kind = 0;
    std::uint64_t count = 0, at = 0;
    if (key >= objects_ || !header(key, &kind, &count, &at)) return false;  // refused elsewhere
    const std::uint64_t unit = kind == 0x5 ? 1 : kind == 0x6 ? 2 : 0;
    if (unit == 0 || count > (bytes_.size() - at) / unit) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
      if (bytes_[at + i * unit] == '\0' && (unit == 1 || bytes_[at + i * unit + 1] == '\0')) return true;
    }
    return false;
  }

  // The objects an object refers to: the members of an array or set, the
  // keys and values of a dictionary; none for any other object. Sets
  // reason_ when it cannot.
  bool children(std::uint64_t object, std::vector<std::uint64_t>* out) {
    unsigned kind = 0;
    std::uint64_t count = 0, at = 0;
    reason_ = "binary property list with an object outside the file";
    if (!header(object, &kind, &count, &at)) return false;
    if (kind != 0xA && kind != 0xC && kind != 0xD) return true;
    if (kind == 0xD) {
      if (count > bytes_.size()) return false;
      count *= 2;
    }
    if (count > (bytes_.size() - at) / refSize_) return false;
    out->resize(count);
    for (std::uint64_t i = 0; i < count; ++i) number(at + i * refSize_, refSize_, &(*out)[i]);
    for (std::uint64_t i = 0; kind == 0xD && i < count / 2; ++i) {
      if (keyHoldsNul((*out)[i])) {
        reason_ = "binary property list with a NUL byte in a key";
        return false;
      }
    }
    return true;
  }

  std::string_view bytes_;
  std::string reason_;
  std::uint8_t offsetSize_ = 0, refSize_ = 0;
  std::uint64_t objects_ = 0, top_ = 0, table_ = 0;
};

}  // namespace

bool SafeToParse(std::string_view bytes, std::size_t depthLimit, std::size_t valueLimit, std::string* why) {
  if (bytes.starts_with("bplist00")) return BinaryList(bytes).withinLimits(depthLimit, valueLimit, why);
  // No XML document holds a NUL byte; libplist would keep it in a key or
  // text and abort the process when handing a key out.
  if (bytes.find('\0') != std::string_view::npos) {
    if (why) *why = "XML with a NUL byte";
    return false;
  }
  return XmlWithinLimit(bytes, depthLimit, why);
}

}  // namespace platform::internal
