/*
 * Passes file-system calls through carryOut, so that a failure reaches the policy, which returns
 * for another attempt or throws. The opening methods wrap the raw file together with the same
 * policy, so that later operations on it are retried in the same way.
 */
#include "platform/files/checked_files.h"

namespace gorven {

std::unique_ptr<CheckedRecordFile> CheckedFileSystem::openRecordFile(const std::string& path,
                                                                     size_t recordLength,
                                                                     FileSystem::Access access) {
  std::unique_ptr<RecordFile> file;
  // Captured by reference, `file` is filled by the attempt that succeeds; if the policy throws, no
  // wrapper is built.
  carryOut(policy_, [&] { return target_.openRecordFile(path, recordLength, access, &file); });
  return std::make_unique<CheckedRecordFile>(std::move(file), policy_);
}

std::unique_ptr<CheckedTextWriter> CheckedFileSystem::createTextFile(const std::string& path) {
  std::unique_ptr<TextWriter> file;
  carryOut(policy_, [&] { return target_.createTextFile(path, &file); });
  return std::make_unique<CheckedTextWriter>(std::move(file), policy_);
}

std::unique_ptr<CheckedTextReader> CheckedFileSystem::openTextFile(const std::string& path) {
  std::unique_ptr<TextReader> file;
  carryOut(policy_, [&] { return target_.openTextFile(path, &file); });
  return std::make_unique<CheckedTextReader>(std::move(file), policy_);
}

void CheckedFileSystem::deleteFile(const std::string& path) {
  carryOut(policy_, [&] { return target_.deleteFile(path); });
}

FileInfo CheckedFileSystem::fileInfo(const std::string& path) {
  FileInfo info;
  // `info` is returned only after a successful call, so its default zeros never stand for a
  // failure.
  carryOut(policy_, [&] { return target_.fileInfo(path, &info); });
  return info;
}

}  // namespace gorven
