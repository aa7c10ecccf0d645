#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <charconv>

namespace gorven {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The character that `bytes` begin with; 0 bytes taken when more of it may follow.
size_t decodeCharacter(std::string_view bytes, bool complete, TerminalKey* key) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const size_t length = lead < 0x80         ? 1
                        : (lead >> 5) == 6  ? 2
                        : (lead >> 4) == 14 ? 3
                        : (lead >> 3) == 30 ? 4
                                            : 0;
  *key = TerminalKey{false, kReplacement};
  if (length == 0) return 1;
  uint32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return complete ? i : 0;
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next >> 6) != 2) return i;
    value = (value << 6) | (next & 0x3Fu);
  }
  key->value = value;
  return length;
}

// The direction of the wheel for a mouse button number as reports give it (the wheel is buttons 4 and 5,
// reported as 64 and 65, with 4, 8 and 16 added for Shift, Alt and Ctrl); 0 for any other button.
int wheelOf(unsigned button) {
  const unsigned withoutModifiers = button & ~28u;
  return withoutModifiers == 64 ? -1 : withoutModifiers == 65 ? 1 : 0;
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeyString> keys, uint32_t mouseCode)
    : keys_(std::move(keys)), mouseCode_(mouseCode) {
  std::erase_if(keys_, [](const KeyString& key) { return key.bytes.empty(); });
  for (const KeyString& key : keys_) beginsKey_[static_cast<unsigned char>(key.bytes[0])] = true;
}

// The longest key string that the bytes begin with, unless a longer one may still be coming.
size_t KeyDecoder::decode(std::string_view bytes, bool complete, TerminalKey* key) const {
  if (!beginsKey_[static_cast<unsigned char>(bytes[0])]) return decodeCharacter(bytes, complete, key);
  const KeyString* found = nullptr;
  for (const KeyString& candidate : keys_) {
    if (!complete && candidate.bytes.size() > bytes.size() && candidate.bytes.starts_with(bytes)) return 0;
    if (bytes.starts_with(candidate.bytes) &&
        (found == nullptr || candidate.bytes.size() > found->bytes.size())) {
      found = &candidate;
    }
  }
  if (found == nullptr) return decodeCharacter(bytes, complete, key);
  if (found->code == mouseCode_) return decodeMouseReport(bytes, found->bytes.size(), complete, key);
  *key = TerminalKey{true, found->code};
  return found->bytes.size();
}

// A report that is cut off, or not one at all, is a mouse key of no button.
size_t KeyDecoder::decodeMouseReport(std::string_view bytes, size_t start, bool complete,
                                     TerminalKey* key) const {
  *key = TerminalKey{true, mouseCode_};
  const std::string_view report = bytes.substr(start);
  const bool threeBytes = bytes[start - 1] == 'M';
  if (threeBytes) {
    if (report.size() < 3) return complete ? bytes.size() : 0;
    key->wheel = wheelOf(static_cast<unsigned char>(report[0]) - 32u);
    return start + 3;
  }
  const size_t end = report.find_first_not_of("0123456789;");
  // Cut off: the rest is still to come, or never comes, and the report is dropped.
  if (end == std::string_view::npos) return complete ? bytes.size() : 0;
  // Not a report: the mouse's string alone.
  if (report[end] != 'M' && report[end] != 'm') return start;
  unsigned button = 0;
  const auto parsed = std::from_chars(report.data(), report.data() + end, button);
  if (parsed.ec == std::errc() && report[end] == 'M') key->wheel = wheelOf(button);
  return start + end + 1;
}

}  // namespace gorven
