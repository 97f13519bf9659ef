/*
 * Opens a file, checks through the open descriptor that it is a regular file within the size
 * limit, and then serves its bytes. The size recorded by that one check also decides how much Read
 * asks for. Read advances the descriptor's position, whereas ReadAt uses pread and leaves it
 * alone.
 */
#include "file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "exceptions.h"

RegularFile::RegularFile(const std::string& name, size_t max_size) {
  const auto cannot_open = [&]() { return EFOpenError("Cannot open file " + name); };
  // Non-blocking, so that a FIFO or a device in the picture's place cannot hang the open.
  fd_ = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw cannot_open();
  struct stat info {};
  if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    // The destructor does not run when a constructor throws, so the descriptor has to be closed by
    // hand before each throw.
    close(fd_);
    throw cannot_open();
  }
  if (static_cast<uint64_t>(info.st_size) > max_size) {
    close(fd_);
    throw EStreamError("File " + name + " is too large");
  }
  identity_ = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
               static_cast<int64_t>(info.st_size), static_cast<int64_t>(info.st_mtim.tv_sec),
               static_cast<int64_t>(info.st_mtim.tv_nsec)};
}

RegularFile::~RegularFile() {
  close(fd_);
}

std::vector<uint8_t> RegularFile::Read() {
  // Sized as the file was when opened; bytes appended since then are left out.
  std::vector<uint8_t> bytes(static_cast<size_t>(identity_.size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(fd_, bytes.data() + done, bytes.size() - done);
    // A signal can interrupt the call before any byte arrives, which is a reason to retry and not
    // an error.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EReadError();
    if (got == 0) break;  // the file shrank while being read
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

size_t RegularFile::ReadAt(uint64_t offset, size_t length, uint8_t* into) {
  size_t done = 0;
  while (done < length) {
    const ssize_t got = pread(fd_, into + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EReadError();
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}
