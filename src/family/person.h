#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "family/date.h"
#include "family/rin.h"

namespace gorven {

// A marriage of a family store (a couple, with or without children), by the number the store gives it,
// from 1 on; 0 names none.
class MarriageId {
 public:
  constexpr MarriageId() = default;
  constexpr explicit MarriageId(int value) : value_(value) {}

  constexpr int value() const { return value_; }
  // Whether the id names a marriage at all; one not above 0 names none.
  constexpr bool isSome() const { return value_ > 0; }

  friend constexpr auto operator<=>(MarriageId, MarriageId) = default;

 private:
  int value_ = 0;
};

enum class Sex : uint8_t { kUnknown, kMale, kFemale };

// A place as its source holds it: its pieces in the source's order, each possibly empty. Each reader joins
// them by its own rule.
struct Place {
  std::vector<std::string> pieces;
};

// An event of a life, with its date and place; either may be unknown.
struct Event {
  Date date;
  Place place;
};

// A person of a family store. Texts are UTF-8.
struct Person {
  std::string surname;
  std::string givenName1;
  std::string givenName2;
  Sex sex = Sex::kUnknown;
  Event birth;
  Event death;
  // The marriage of the person's parents; none when no parents are known.
  MarriageId parents;
  // The marriage that the person's own record names first, whose spouse the charts show; none when it
  // names none. Whether the person is its husband or wife is the marriage's to tell.
  MarriageId marriage;
};

// A marriage: its husband and wife (a RIN that is not isSomeone() for a spouse who is not known), and the
// event of the marriage.
struct Marriage {
  Rin husband;
  Rin wife;
  Event event;
};

// The parents of a person as the walks read them: the husband and wife of the parents' marriage (a RIN of
// 0 for one who is not known), and that marriage.
struct Parents {
  Rin father;
  Rin mother;
  MarriageId couple;
};

}  // namespace gorven
