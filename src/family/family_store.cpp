/*
 * Returns a person by value, filled through the source's own readPerson.
 */
#include "family/family_store.h"

namespace gorven {

Person FamilyStore::person(Rin rin, TextUse use) const {
  Person person;
  readPerson(rin, use, person);
  return person;
}

}  // namespace gorven
