#include "platform/files/file_system.h"

#include <algorithm>

namespace gorven {
namespace {

class EmptyRecordFile : public RecordFile {
 public:
  explicit EmptyRecordFile(size_t recordLength) : recordLength_(recordLength) {}

  size_t recordLength() const override { return recordLength_; }
  Status read(uint64_t number, std::span<uint8_t> record) override {
    // The number is unsigned, so 0 is the one value that fails here; record 5000 reads as zeros
    // just as record 1 does.
    if (number < 1) return Status::NoSuchRecord("bad record number 0");
    std::fill(record.begin(), record.end(), uint8_t{0});
    return Status::OK();
  }
  Status write(uint64_t, std::span<const uint8_t>) override {
    return Status::IoError("a missing file cannot be written");
  }
  Status flush() override { return Status::OK(); }
  Status finish() override { return Status::OK(); }
  Status length(uint64_t* bytes) override {
    *bytes = 0;
    return Status::OK();
  }

 private:
  size_t recordLength_;
};

}  // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  // Only A to Z are folded, whatever the locale: "A" matches "a", but the bytes of an accented
  // letter must be equal.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

std::unique_ptr<RecordFile> makeEmptyRecordFile(size_t recordLength) {
  return std::make_unique<EmptyRecordFile>(recordLength);
}

}  // namespace gorven
