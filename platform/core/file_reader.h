#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What tells one version of a file from another.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified_s = 0;
  int64_t modified_ns = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Bytes read by their place: a file, or in tests a source that changes while it is read.
class RandomAccessBytes {
 public:
  virtual ~RandomAccessBytes() = default;
  // Up to `length` bytes from `offset` into `into`; fewer only where the source ends.
  virtual size_t ReadAt(uint64_t offset, size_t length, uint8_t* into) = 0;
};

// A regular file opened read-only. Raises EFOpenError "Cannot open file <name>" when the name is
// missing, unreadable or anything but a regular file, and EStreamError when the file is larger
// than max_size.
class RegularFile : public RandomAccessBytes {
 public:
  RegularFile(const std::string& name, size_t max_size);
  ~RegularFile() override;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  const FileIdentity& Identity() const { return identity_; }
  // The whole file; what it holds at the time of reading if it shrank meanwhile.
  std::vector<uint8_t> Read();
  size_t ReadAt(uint64_t offset, size_t length, uint8_t* into) override;

 private:
  int fd_;
  FileIdentity identity_;
};
