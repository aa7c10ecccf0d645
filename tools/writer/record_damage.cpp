/*
 * Translates one damage setting of a family description into the file, record, offset and bytes to
 * overwrite. The file and field names are looked up in a table, which gives the place of the field
 * and the kind of its value, and the kind decides how the value becomes bytes. Nothing is written
 * here: the result is put over the records once they are laid out.
 */
#include "tools/writer/record_damage.h"

#include <array>
#include <cstdint>
#include <string>

#include "db/records.h"
#include "tools/writer/description_values.h"
#include "tools/writer/name_file.h"
#include "tools/writer/record_bytes.h"

namespace gorven::writer {
namespace {

// How a field's value becomes its bytes.
enum class FieldKind { kLink, kCharacter, kHighestRin, kNameText };

// One row of the table: the names a description uses, and where and how the field is stored.
struct DamagedField {
  std::string_view file;
  std::string_view name;
  DatabaseFile databaseFile;
  size_t offset;
  FieldKind kind;
};

// The offsets repeat those at which the records are laid out, so both must change together. A
// place has three links, and the names bplace, dplace and place reach the first of them.
constexpr std::array<DamagedField, 15> kFields = {{
    {"indiv", "surname", DatabaseFile::kIndividuals, 0, FieldKind::kLink},
    {"indiv", "given", DatabaseFile::kIndividuals, 2, FieldKind::kLink},
    {"indiv", "given2", DatabaseFile::kIndividuals, 4, FieldKind::kLink},
    {"indiv", "sex", DatabaseFile::kIndividuals, 10, FieldKind::kCharacter},
    {"indiv", "bplace", DatabaseFile::kIndividuals, 15, FieldKind::kLink},
    {"indiv", "dplace", DatabaseFile::kIndividuals, 39, FieldKind::kLink},
    {"indiv", "marriage", DatabaseFile::kIndividuals, 76, FieldKind::kLink},
    {"indiv", "parents", DatabaseFile::kIndividuals, kParentsLinkOffset, FieldKind::kLink},
    {"indiv", "highest", DatabaseFile::kIndividuals, 1, FieldKind::kHighestRin},
    {"marr", "husband", DatabaseFile::kMarriages, 0, FieldKind::kLink},
    {"marr", "wife", DatabaseFile::kMarriages, 2, FieldKind::kLink},
    {"marr", "place", DatabaseFile::kMarriages, 10, FieldKind::kLink},
    {"name", "lower", DatabaseFile::kNames, 0, FieldKind::kLink},
    {"name", "higher", DatabaseFile::kNames, 19, FieldKind::kLink},
    {"name", "text", DatabaseFile::kNames, kNameTextOffset, FieldKind::kNameText},
}};

// Both names must match; the pointer is into the constant table and stays valid.
const DamagedField* fieldNamed(std::string_view file, std::string_view name) {
  for (const DamagedField& field : kFields) {
    if (field.file == file && field.name == name) return &field;
  }
  return nullptr;
}

Status linkBytes(std::string_view value, std::string* bytes) {
  int link = 0;
  // Takes a link in its signed or its unsigned form: -1 and 65535 give the same two bytes.
  if (!parseWholeNumber(value, &link) || link < -32768 || link > 65535) return Status::IoError("bad link");
  std::array<uint8_t, 2> field{};
  putInt16(field, 0, link);
  bytes->assign(field.begin(), field.end());
  return Status::OK();
}

// The header's 10 characters of the highest RIN, filled out with blanks.
Status highestRinBytes(std::string_view value, std::string* bytes) {
  // The value is not read as a number, so that the header can also be given text that is none.
  if (value.size() > 10) return Status::IoError("a highest RIN of more than 10 characters");
  *bytes = value;
  bytes->resize(10, ' ');
  return Status::OK();
}

Status nameTextBytes(std::string_view value, std::string* bytes) {
  Status status = storedName(value, bytes);
  // An empty text has an empty stored form; the blanks make it cover the whole field, so that
  // nothing of the old text remains.
  bytes->resize(kNameTextLength, ' ');
  return status;
}

Status fieldBytes(FieldKind kind, std::string_view value, std::string* bytes) {
  switch (kind) {
    case FieldKind::kLink:
      return linkBytes(value, bytes);
    case FieldKind::kCharacter:
      if (value.size() != 1) return Status::IoError("a character field takes one character");
      *bytes = value;
      return Status::OK();
    case FieldKind::kHighestRin:
      return highestRinBytes(value, bytes);
    case FieldKind::kNameText:
      return nameTextBytes(value, bytes);
  }
  return Status::IoError("unknown field kind");
}

}  // namespace

Status parseDamage(std::string_view file, std::string_view number, std::string_view field,
                   std::string_view value, FieldDamage* damage) {
  const DamagedField* damaged = fieldNamed(file, field);
  if (damaged == nullptr)
    return Status::IoError("no field " + std::string(field) + " in " + std::string(file));
  int recordLink = 0;
  // Whether the file holds this record is tested only when the damage is done, as later lines may
  // still add records.
  if (!parseWholeNumber(number, &recordLink) || recordLink < 0) return Status::IoError("bad record number");
  if (damaged->kind == FieldKind::kHighestRin && recordLink != 0) {
    return Status::IoError("only the header, number 0, holds the highest RIN");
  }
  damage->file = damaged->databaseFile;
  // The description counts from the header as 0, FieldDamage from 1: number 5 of indiv is RIN 5
  // and becomes record 6.
  damage->record = recordLink + 1;
  damage->offset = damaged->offset;
  return fieldBytes(damaged->kind, value, &damage->bytes);
}

}  // namespace gorven::writer
