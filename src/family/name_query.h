#pragma once

#include <functional>
#include <string>

#include "family/rin.h"

namespace gorven {

// Whether a name matches a typed one whole, or begins with it.
enum class NameMatch { kWhole, kPrefix };

// The names a search asks for, as typed (UTF-8): a surname, and where they are not empty a first and a
// second given name. A whole name is found as the source's own order of names finds it and, where that
// finds none, without regard to case and accents; a beginning, and the second given name, always without
// regard to case and accents. An empty whole surname with a given name asks for the given name alone
// (", Albert"): everyone who bears it, those whom the charts show without a surname first.
struct NameQuery {
  std::string surname;
  NameMatch surnameMatch = NameMatch::kWhole;
  std::string givenName;  // empty: any first given name
  NameMatch givenNameMatch = NameMatch::kWhole;
  std::string secondGivenName;  // empty: any second given name
};

// The people who bear the names of a query, found one after another.
class NameBearers {
 public:
  virtual ~NameBearers() = default;
  // Hands the RIN of everyone who bears the names to `visit`, in ascending order of RIN (a given name alone:
  // first those without a surname, then the others, each in that order), until visit returns false. Each
  // call finds them anew.
  virtual void forEach(const std::function<bool(Rin rin)>& visit) const = 0;
};

}  // namespace gorven
