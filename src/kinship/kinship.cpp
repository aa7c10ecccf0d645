#include "kinship/kinship.h"

#include <algorithm>
#include <map>

namespace gorven {
namespace {

// A sum of products kept over one denominator 2^exponent, so that adding costs no reduction to lowest
// terms: the largest denominator of the factors is known before the first is added.
class ProductSum {
 public:
  explicit ProductSum(uint64_t exponent) : exponent_(exponent) {}
  // Adds a * b * share, where a and b are whole numbers.
  void add(const mpz_class& a, const mpz_class& b, const BinaryFraction& share) {
    mpz_mul(product_.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    mpz_mul(product_.get_mpz_t(), product_.get_mpz_t(), share.numerator().get_mpz_t());
    mpz_mul_2exp(product_.get_mpz_t(), product_.get_mpz_t(), exponent_ - share.exponent());
    sum_ += product_;
  }
  // The sum divided by 2^k.
  BinaryFraction shiftedDown(uint64_t k) const { return BinaryFraction(sum_, exponent_ + k); }

 private:
  uint64_t exponent_;
  mpz_class sum_;
  mpz_class product_;
};

// Two 64-bit words, a GCC and Clang extension.
__extension__ typedef unsigned __int128 Words;  // NOLINT(modernize-use-using): __extension__ takes no alias

// A 128-bit word seen as a GMP number, without copying it.
class WordView {
 public:
  explicit WordView(Words words)
      : limbs_{static_cast<mp_limb_t>(words), static_cast<mp_limb_t>(words >> 64)} {
    mpz_roinit_n(view_, limbs_, limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0);
  }
  mpz_srcptr get() const { return view_; }

 private:
  mp_limb_t limbs_[2];
  mpz_t view_;
};

// A sum of terms below 2^127 in a 128-bit word, moved into a GMP number whenever another might not fit.
class WordSum {
 public:
  void add(Words term) {
    if (words_ >= kHalf) flush();
    words_ += term;
  }
  mpz_class total() {
    flush();
    return big_;
  }

 private:
  static constexpr Words kHalf = Words{1} << 127;
  void flush() {
    mpz_add(big_.get_mpz_t(), big_.get_mpz_t(), WordView(words_).get());
    words_ = 0;
  }
  Words words_ = 0;
  mpz_class big_;
};

}  // namespace

void Kinship::Places::mark(const std::vector<int>& ancestry) {
  ++ancestry_;
  for (size_t i = 0; i < ancestry.size(); ++i) {
    const auto node = static_cast<size_t>(ancestry[i]);
    if (marks_.size() <= node) marks_.resize(node + 1);
    marks_[node] = {ancestry_, static_cast<int>(i)};
  }
}

std::vector<mpz_class> Kinship::lineSums(const std::vector<int>& ancestry, const Places& places) const {
  std::vector<mpz_class> sums(ancestry.size());
  mpz_ui_pow_ui(sums[0].get_mpz_t(), 2, static_cast<unsigned long>(graph_.heightOf(ancestry[0])));
  mpz_class half;
  for (size_t i = 0; i < ancestry.size(); ++i) {
    if (sums[i] == 0) continue;
    // Every line up to a person with parents is shorter than the heights allow, so the halving is exact.
    mpz_fdiv_q_2exp(half.get_mpz_t(), sums[i].get_mpz_t(), 1);
    for (int parent : {graph_.fatherOf(ancestry[i]), graph_.motherOf(ancestry[i])}) {
      if (parent >= 0) sums[static_cast<size_t>(places.of(parent))] += half;
    }
  }
  return sums;
}

const BinaryFraction& Kinship::sharedShare(int node) {
  const auto i = static_cast<size_t>(node);
  if (sharedKnown_[i]) return shared_[i];
  const int father = graph_.fatherOf(node);
  const int mother = graph_.motherOf(node);
  BinaryFraction share = BinaryFraction::whole(1);
  if (father >= 0 && mother >= 0) {
    share =
        BinaryFraction(mpz_class(1), 1) -
        (inbreeding_[static_cast<size_t>(father)] + inbreeding_[static_cast<size_t>(mother)]).shiftedDown(2);
  } else if (father >= 0 || mother >= 0) {
    share = BinaryFraction(mpz_class(3), 2) -
            inbreeding_[static_cast<size_t>(std::max(father, mother))].shiftedDown(2);
  }
  shared_[i] = std::move(share);
  sharedKnown_[i] = true;
  return shared_[i];
}

void Kinship::grow() {
  const size_t nodes = graph_.nodeCount();
  if (known_.size() >= nodes) return;
  inbreeding_.resize(nodes);
  shared_.resize(nodes);
  known_.resize(nodes, false);
  sharedKnown_.resize(nodes, false);
}

void Kinship::fillOne(int node) {
  const int father = graph_.fatherOf(node);
  const int mother = graph_.motherOf(node);
  if (father >= 0 && mother >= 0) {
    const auto [couple, added] = ofCouple_.try_emplace({father, mother});
    if (added) couple->second = inbreedingOfChild(node);
    inbreeding_[static_cast<size_t>(node)] = couple->second;
  }
  known_[static_cast<size_t>(node)] = true;
}

void Kinship::fillInbreeding(const std::vector<int>& ancestry) {
  grow();
  for (auto person = ancestry.rbegin(); person != ancestry.rend(); ++person) {
    if (!known_[static_cast<size_t>(*person)]) fillOne(*person);
  }
}

BinaryFraction Kinship::inbreedingOfChild(int node) {
  // The sum over the child's ancestry of L(child, Y)^2 D(Y) is kinship(child, child) times 2, 1 + F.
  const std::vector<int> ancestry = graph_.ancestryOf(node);
  first_.mark(ancestry);
  if (graph_.heightOf(node) <= kWordHeight) return inbreedingInWords(ancestry);
  const std::vector<mpz_class> sums = lineSums(ancestry, first_);
  uint64_t exponent = 0;
  for (int person : ancestry) exponent = std::max(exponent, sharedShare(person).exponent());
  ProductSum sum(exponent);
  for (size_t i = 0; i < ancestry.size(); ++i) {
    if (sums[i] != 0) sum.add(sums[i], sums[i], sharedShare(ancestry[i]));
  }
  return sum.shiftedDown(2 * height(node)) - BinaryFraction::whole(1);
}

BinaryFraction Kinship::inbreedingInWords(const std::vector<int>& ancestry) {
  // D(Y) = c(Y) - (F(father) + F(mother)) / 4, c being 1, 3/4 or 1/2 for none, one or both parents, so the
  // sum is (the sum of N^2 4c, less the sum over the parents P of F(P) G(P)) / 4, where N is a line sum
  // times 2^height and G(P) the sum of N^2 over P's children here. G(P) is at most (2 L(P) 2^height)^2.
  const uint64_t height = this->height(ancestry[0]);
  std::vector<uint64_t> sums(ancestry.size(), 0);
  std::vector<Words> ofChildren(ancestry.size(), 0);
  sums[0] = uint64_t{1} << height;
  WordSum own;
  for (size_t i = 0; i < ancestry.size(); ++i) {
    if (sums[i] == 0) continue;
    const Words square = static_cast<Words>(sums[i]) * sums[i];
    int parents = 0;
    for (int parent : {graph_.fatherOf(ancestry[i]), graph_.motherOf(ancestry[i])}) {
      if (parent < 0) continue;
      const auto up = static_cast<size_t>(first_.of(parent));
      sums[up] += sums[i] >> 1;
      ofChildren[up] += square;
      ++parents;
    }
    own.add(square * static_cast<Words>(4 - parents));
  }
  // The parents' part, summed by the denominators of their F and put over the largest at the end.
  std::map<uint64_t, mpz_class> byExponent;
  for (size_t i = 0; i < ancestry.size(); ++i) {
    const BinaryFraction& parent = inbreeding_[static_cast<size_t>(ancestry[i])];
    if (ofChildren[i] == 0 || parent.isZero()) continue;
    mpz_class& sum = byExponent[parent.exponent()];
    mpz_addmul(sum.get_mpz_t(), parent.numerator().get_mpz_t(), WordView(ofChildren[i]).get());
  }
  BinaryFraction parentsPart;
  for (const auto& [exponent, sum] : byExponent) parentsPart += BinaryFraction(sum, exponent);
  const BinaryFraction twiceKinship =
      (BinaryFraction(own.total(), 0) - parentsPart).shiftedDown(2 * height + 2);
  return twiceKinship - BinaryFraction::whole(1);
}

const BinaryFraction& Kinship::inbreeding(int node) {
  graph_.measure(node);
  grow();
  const auto known = [&](int parent) { return parent < 0 || known_[static_cast<size_t>(parent)]; };
  if (!known_[static_cast<size_t>(node)]) {
    // Known parents have their whole ancestries known.
    if (known(graph_.fatherOf(node)) && known(graph_.motherOf(node))) {
      fillOne(node);
    } else {
      fillInbreeding(graph_.ancestryOf(node));
    }
  }
  return inbreeding_[static_cast<size_t>(node)];
}

BinaryFraction Kinship::kinship(int a, int b) {
  if (a == b) return (BinaryFraction::whole(1) + inbreeding(a)).shiftedDown(1);
  const std::vector<int> ofA = graph_.ancestryOf(a);
  const std::vector<int> ofB = graph_.ancestryOf(b);
  fillInbreeding(ofA);
  fillInbreeding(ofB);
  first_.mark(ofA);
  second_.mark(ofB);
  const std::vector<mpz_class> sumsA = lineSums(ofA, first_);
  const std::vector<mpz_class> sumsB = lineSums(ofB, second_);
  uint64_t exponent = 0;
  for (int person : ofA) {
    if (second_.of(person) >= 0) exponent = std::max(exponent, sharedShare(person).exponent());
  }
  ProductSum sum(exponent);
  for (size_t i = 0; i < ofA.size(); ++i) {
    const int j = second_.of(ofA[i]);
    if (j >= 0) sum.add(sumsA[i], sumsB[static_cast<size_t>(j)], sharedShare(ofA[i]));
  }
  const uint64_t heights = height(a) + height(b);
  return sum.shiftedDown(heights + 1);
}

std::vector<Contribution> Kinship::contributions(int node) {
  inbreeding(node);
  const int father = graph_.fatherOf(node);
  const int mother = graph_.motherOf(node);
  if (father < 0 || mother < 0) return {};
  const std::vector<int> ofFather = graph_.ancestryOf(father);
  const std::vector<int> ofMother = graph_.ancestryOf(mother);
  first_.mark(ofFather);
  second_.mark(ofMother);
  const std::vector<mpz_class> sumsF = lineSums(ofFather, first_);
  const std::vector<mpz_class> sumsM = lineSums(ofMother, second_);
  // Every pair of lines up to a common ancestor C, less the pairs that meet first at a common ancestor D
  // below C and go on from D to C by any two lines: those are D's, and D comes before C here.
  const uint64_t heights = height(father) + height(mother);
  std::vector<int> common;
  std::vector<BinaryFraction> meeting;
  for (size_t i = 0; i < ofFather.size(); ++i) {
    const int j = second_.of(ofFather[i]);
    if (j < 0) continue;
    common.push_back(ofFather[i]);
    meeting.emplace_back(sumsF[i] * sumsM[static_cast<size_t>(j)], heights);
  }
  third_.mark(common);
  Places above;
  for (size_t k = 0; k < common.size(); ++k) {
    if (meeting[k].isZero()) continue;
    const std::vector<int> ofCommon = graph_.ancestryOf(common[k]);
    above.mark(ofCommon);
    const std::vector<mpz_class> sums = lineSums(ofCommon, above);
    const uint64_t heightOfCommon = height(common[k]);
    for (size_t i = 1; i < ofCommon.size(); ++i) {
      const int c = third_.of(ofCommon[i]);
      if (c < 0 || sums[i] == 0) continue;
      meeting[static_cast<size_t>(c)] -= meeting[k] * BinaryFraction(sums[i] * sums[i], 2 * heightOfCommon);
    }
  }
  std::vector<Contribution> contributions;
  for (size_t k = 0; k < common.size(); ++k) {
    if (meeting[k].isZero()) continue;
    const BinaryFraction own = BinaryFraction::whole(1) + inbreeding_[static_cast<size_t>(common[k])];
    contributions.push_back({common[k], (meeting[k] * own).shiftedDown(1)});
  }
  std::sort(contributions.begin(), contributions.end(), [&](const Contribution& a, const Contribution& b) {
    const int order = compare(a.amount, b.amount);
    return order != 0 ? order > 0 : graph_.rinOf(a.node) < graph_.rinOf(b.node);
  });
  return contributions;
}

}  // namespace gorven
