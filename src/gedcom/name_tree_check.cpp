/*
 * Checks the binary tree of name records by an in-order walk with a stack of its own. The entry's
 * text is not checked; the subtrees below its lower and its higher link are walked one after the
 * other. Every link passes through child(), which turns an unusable one into 0 and marks a usable
 * one as reached, so the walk ends even when the links form a loop. visit() then compares each
 * text with the split and with its predecessor. Findings go through problem(), which counts them
 * and hands them to the sink, and the walk carries on.
 */
#include "gedcom/name_tree_check.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "db/names.h"
#include "platform/base/cp437.h"

namespace gorven {
namespace {

constexpr int kEntryLink = 1;

// A name record as the messages show it: `link 12 ("Smith")`.
std::string shown(int link, const NameRecord& record) {
  return "link " + std::to_string(link) + " (\"" + cp437ToUtf8(trimFilling(record.nameText)) + "\")";
}

// Good for one walk, as reached_ and problems_ are not reset. The database and the sink are held
// by reference and must outlive the object.
class NameTreeWalk {
 public:
  NameTreeWalk(const Database& db, const ProblemSink& report)
      : db_(db),
        report_(report),
        records_(nameRecordCount(db)),
        reached_(std::min<uint64_t>(records_, kHighestLink + 1), false) {}

  int walk() {
    if (records_ <= static_cast<uint64_t>(kEntryLink)) return 0;
    // No link was followed to get here, so the entry is marked by hand; a link back to it is then
    // reported as a loop.
    reached_[kEntryLink] = true;
    const NameRecord entry = readName(db_, kEntryLink);
    walkSide(child(kEntryLink, entry.lowerLink, "lower"), false);
    walkSide(child(kEntryLink, entry.higherLink, "higher"), true);
    return problems_;
  }

 private:
  struct Node {
    int link;
    NameRecord record;
  };

  // The subtree below one link of the entry, in order.
  void walkSide(int root, bool higher) {
    higher_ = higher;
    // Without this the first text of the higher side would be compared with the last of the lower
    // side, across the entry.
    previous_.reset();
    std::vector<Node> stack;
    for (int link = root; link != 0 || !stack.empty();) {
      // Goes down the lower links, stacking the nodes on the way; a rejected link comes back as 0
      // and ends the descent as a missing one does.
      for (; link != 0; link = child(stack.back().link, stack.back().record.lowerLink, "lower")) {
        stack.push_back({link, readName(db_, link)});
      }
      // Taken off before its higher subtree is entered, so the stack holds just the nodes still
      // waiting for their visit.
      const Node node = std::move(stack.back());
      stack.pop_back();
      visit(node);
      link = child(node.link, node.record.higherLink, "higher");
    }
  }

  // Checks the node's text against the split and against the text before it.
  void visit(const Node& node) {
    const std::string key = nameTreeKey(node.record.nameText);
    // The lower side takes every text that does not sort after the split.
    if (sortsBefore(kNameTreeSplit, key) != higher_) {
      problem(ProblemKind::kNameTreeOutOfOrder, {node.link},
              "name tree: " + shown(node.link, node.record) + " stands on the " +
                  (higher_ ? "higher" : "lower") + " side of the entry but " +
                  (higher_ ? "does not sort" : "sorts") + " after \"NAME\"");
    }
    if (previous_ && sortsBefore(key, previous_->key)) {
      problem(ProblemKind::kNameTreeOutOfOrder, {previous_->link, node.link},
              "name tree: " + shown(node.link, node.record) + " stands after " + previous_->shown +
                  " but sorts before it");
    }
    // Replaced even after a problem, so a text is measured against its direct neighbour: in the
    // order Adams, Young, Baker, Clark only Baker is reported.
    previous_ = Previous{node.link, key, shown(node.link, node.record)};
  }

  // The link `link` of the record of `parent`, to follow; 0 for none, and for a link that is negative,
  // leaves the file or leads back into the tree walked so far, which are reported.
  int child(int parent, int link, std::string_view side) {
    const std::string which = "name tree: the " + std::string(side) + " link " + std::to_string(link) +
                              " of link " + std::to_string(parent);
    if (link < 0) problem(ProblemKind::kNegativeLink, {parent, link}, which + kNegativeLinkEnding);
    if (link <= 0) return 0;
    // Has to come before the look into reached_, which the link indexes.
    if (static_cast<uint64_t>(link) >= records_) {
      problem(ProblemKind::kNameLinkBeyondFile, {parent, link},
              which + " is beyond name2.dat, whose last record is link " + std::to_string(records_ - 1));
      return 0;
    }
    if (reached_[static_cast<size_t>(link)]) {
      problem(ProblemKind::kNameTreeLoop, {parent, link},
              which + " leads to a record the tree reached before");
      return 0;
    }
    reached_[static_cast<size_t>(link)] = true;
    return link;
  }

  void problem(ProblemKind kind, std::vector<int> names, std::string message) {
    ++problems_;
    report_(Problem{kind, {}, {}, std::move(names), std::move(message)});
  }

  struct Previous {
    int link;
    std::string key;
    std::string shown;
  };

  const Database& db_;
  const ProblemSink& report_;
  // Must stay declared before reached_, whose size is computed from it: members are initialised in
  // the order of their declaration.
  uint64_t records_;
  std::vector<bool> reached_;  // by link
  bool higher_ = false;
  std::optional<Previous> previous_;
  int problems_ = 0;
};

}  // namespace

int checkNameTree(const Database& db, const ProblemSink& report) { return NameTreeWalk(db, report).walk(); }

}  // namespace gorven
