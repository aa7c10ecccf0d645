#pragma once

#include <memory>
#include <new>
#include <string>

#include "platform/files/file_system.h"

namespace gorven::test {

// A file system whose text files are made, but find no memory for their first line: the write throws
// std::bad_alloc, as memory exhausted anywhere in the program does.
class MemorylessFiles : public FileSystemWrapper {
 public:
  using FileSystemWrapper::FileSystemWrapper;

  Status createTextFile(const std::string& path, std::unique_ptr<TextWriter>* file) override {
    Status status = target().createTextFile(path, file);
    if (status.ok()) *file = std::make_unique<Writer>(std::move(*file));
    return status;
  }

 private:
  class Writer : public TextWriter {
   public:
    explicit Writer(std::unique_ptr<TextWriter> target) : target_(std::move(target)) {}
    Status writeLine(std::string_view) override { throw std::bad_alloc(); }
    Status close() override { return target_->close(); }

   private:
    std::unique_ptr<TextWriter> target_;
  };
};

}  // namespace gorven::test
